#pragma once

#include <optional>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/object.h"

class LevelBase;
class Enemy;
namespace platform {
class Transform;
}

// What the bot sees of the level it rides: the track's surfaces and obstacles along z (the
// track runs straight ahead), the springboard ramps, the coins still there and the enemies
// standing, each where it is drawn. It only reads the scene.
class CourseView {
 public:
  struct Span {
    float zMin = 0, zMax = 0;
    float xMin = 0, xMax = 0;
    float top = 0;
  };

  // Reads the level's pieces (once per level: the track does not move).
  void Look(LevelBase& level);
  bool Sees(const LevelBase& level) const;

  // The first barrier whose far side is ahead of z, in the rider's lane x.
  std::optional<Span> NextBarrier(float z, float x) const;
  // Where the ground or rail under the rider (at z, lane x) ends, when a gap follows it within
  // `reach`: the gap's start and the next surface's start.
  struct Gap {
    float start = 0, end = 0;
  };
  std::optional<Gap> NextGap(float z, float x, float reach) const;
  // The start of the first springboard ramp ahead of z (its run-up), if any within `reach`.
  std::optional<float> NextRamp(float z, float reach) const;
  // Whether a rider-sized box at (x, y, z) would rest on a surface (ground or rail) there.
  bool HasSurfaceAt(float z, float x) const;

  // Coins still on the track, ahead of z: their world positions.
  std::vector<platform::Vector3> CoinsAhead(float z, float reach) const;
  // Enemies still standing within `reach` ahead of z, with their body centres in world space.
  struct Target {
    const Enemy* enemy = nullptr;
    platform::Vector3 centre;
  };
  std::vector<Target> EnemiesAhead(float z, float reach) const;

 private:
  platform::Ref<LevelBase> level_;
  std::vector<Span> surfaces_;
  std::vector<Span> barriers_;
  std::vector<float> ramps_;
  std::vector<platform::Ref<platform::Transform>> coins_;
  std::vector<platform::Ref<Enemy>> enemies_;
};
