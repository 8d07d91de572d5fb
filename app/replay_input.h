#pragma once

#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/input/pointer_replay.h"

namespace platform {
class Engine;
}

// Plays a replay file's pointer events into the UI: at the start of each frame, every event
// whose time has come (real seconds since the start, Time::UnscaledTime(), so touches can be
// given while slow motion or a frozen hint holds game time back) is injected as a press or
// release, before the UI handles the frame's input. Positions are given on the 1080 x 1920 headless
// screen and are scaled to the UI's present screen, so a replay also plays in a window.
class ReplayInput final : public platform::EngineSystem {
 public:
  explicit ReplayInput(platform::Engine& engine);

  void SetEvents(std::vector<platform::ReplayedPointerEvent> events);
  // Events not yet injected.
  size_t Remaining() const { return events_.size() - next_; }

  // Before the UI system (-100) reads the frame's pointer input.
  int Priority() const override { return -200; }
  void OnFrameStart() override;

 private:
  std::vector<platform::ReplayedPointerEvent> events_;
  size_t next_ = 0;
};
