#pragma once

#include <cstdint>

namespace platform {

// One engine's frame clock, written by its frame loop once a frame. Game time is scaled by the
// time scale; real time is not.
struct FrameTime {
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

  // Game-time length of the current frame: min(real frame time x scale, maximumDeltaTime).
  float deltaTime = 0.0f;
  // Real length of the current frame.
  float unscaledDeltaTime = 0.0f;
  // Game seconds since start (advances by deltaTime each frame).
  double gameTime = 0.0;
  // Real seconds since start at the beginning of this frame.
  double unscaledTime = 0.0;
  float timeScale = 1.0f;
  // Game-time length of one physics step.
  float fixedDeltaTime = kDefaultFixedDeltaTime;
  // Upper bound of deltaTime in one frame (so a long hitch runs a bounded number of steps).
  float maximumDeltaTime = kDefaultMaximumDeltaTime;
  uint64_t frameCount = 0;
};

// The frame clock of the current engine as components see it (the defaults when no engine
// exists; setters then do nothing).
class Time {
 public:
  static float DeltaTime() { return Frame().deltaTime; }
  static float UnscaledDeltaTime() { return Frame().unscaledDeltaTime; }
  static double GameTime() { return Frame().gameTime; }
  static double UnscaledTime() { return Frame().unscaledTime; }
  // Real seconds since start now (read anew from the clock at every call).
  static double RealtimeSinceStartup();
  static float TimeScale() { return Frame().timeScale; }
  // Negative scales are treated as 0.
  static void SetTimeScale(float scale);
  static float FixedDeltaTime() { return Frame().fixedDeltaTime; }
  // Non-positive steps are reported and ignored.
  static void SetFixedDeltaTime(float step);
  static float MaximumDeltaTime() { return Frame().maximumDeltaTime; }
  // Non-positive values are reported and ignored.
  static void SetMaximumDeltaTime(float value);
  static uint64_t FrameCount() { return Frame().frameCount; }

 private:
  static const FrameTime& Frame();
};

}  // namespace platform
