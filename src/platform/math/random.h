#pragma once

#include <cstdint>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

// The words of a random source's generator (xoshiro128**).
struct RandomState {
  uint32_t words[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
};

// The seedable uniform random source. Same seed, same sequence, on every platform (xoshiro128**
// with its own range mapping, no standard-library distributions). Each engine has a source of its
// own, which it puts in use while it is current; with no engine current the calls use the source
// that a new engine starts from a copy of.
class Random {
 public:
  // Seeds the source in use.
  static void InitState(uint32_t seed);
  // Integer in [min, max): the upper bound is excluded. Returns min when max <= min.
  static int Range(int min, int max);
  // Float in [min, max]: both bounds included.
  static float Range(float min, float max);
  // Float in [0, 1], both included.
  static float Value();
  static Vector3 InsideUnitSphere();
  static Vector2 InsideUnitCircle();
  static Vector3 OnUnitSphere();

  static uint32_t NextUInt();

  // The calls draw from `state` from now on; nullptr returns to the source used without an
  // engine. The engine calls this as it becomes current.
  static void Use(RandomState* state);
  // The source used without an engine.
  static RandomState& WithoutEngine();
};

}  // namespace platform
