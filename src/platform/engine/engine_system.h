#pragma once

#include "platform/engine/time.h"

namespace platform {

// A service of the engine that takes part in the frame (physics, tweens, audio, UI input,
// drawing). Hooks run in the frame order described in engine.h; systems run in the order of
// their priority, lower first.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Priority() const { return 0; }
  virtual void OnFrameStart() {}               // input events
  virtual void OnFixedStep(float /*step*/) {}  // after the components' FixedUpdate
  // After routines resumed: tweens, animation; `time` is the engine's clock for this frame.
  virtual void OnAfterUpdate(const FrameTime& /*time*/) {}
  // After LateUpdate: audio, drawing.
  virtual void OnAfterLateUpdate(const FrameTime& /*time*/) {}
  virtual void OnFrameEnd() {}  // after end-of-frame routines
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace platform
