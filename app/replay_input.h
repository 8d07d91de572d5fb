#pragma once

#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/input/pointer_replay.h"
#include "platform/math/vector2.h"

namespace platform {
class Engine;
}

// Plays a replay file's pointer events into the UI: at the start of each frame, every event
// whose time has come (real seconds since the start, Time::UnscaledTime(), so touches can be
// given while slow motion or a frozen hint holds game time back) is injected as a press or
// release, before the UI handles the frame's input. Positions are given on the 1080 x 1920
// headless screen and are mapped to the UI's present screen (MapReferencePoint), so a replay
// taps the same buttons in a window of another shape.
class ReplayInput final : public platform::EngineSystem {
 public:
  explicit ReplayInput(platform::Engine& engine);

  void SetEvents(std::vector<platform::ReplayedPointerEvent> events);
  // Events not yet injected.
  size_t Remaining() const { return events_.size() - next_; }

  // Where a point of the 1080 x 1920 reference screen lies on a screen of `screenSize` whose
  // UI canvas has the scale factor `scale` (screen pixels per reference pixel), as the game's
  // screens anchor their elements: across, from the centre (the UI is a centred column on a
  // wider screen, and the 3D view keeps its centre); up, from the nearer edge for points in
  // the bottom or top third, from the centre for points in the middle third.
  static platform::Vector2 MapReferencePoint(platform::Vector2 point, platform::Vector2 screenSize,
                                             float scale);

  // Before the UI system (-100) reads the frame's pointer input.
  int Priority() const override { return -200; }
  void OnFrameStart() override;

 private:
  // The scale factor of the screens' canvas: the lowest root canvas with a CanvasScaler (ad
  // overlays and other layers lie above it); without one, the factor that fits the reference
  // screen into the present one.
  static float UiScale(platform::Vector2 screenSize);

  std::vector<platform::ReplayedPointerEvent> events_;
  size_t next_ = 0;
};
