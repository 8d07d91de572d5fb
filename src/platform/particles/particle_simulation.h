#pragma once

#include "platform/engine/engine_system.h"

namespace platform {

class Engine;

// Moves every enabled particle system once a frame, after the routines (with the tweens and
// animation), each on its own clock: game time, or real time for useUnscaledTime. Made by the
// first particle system that is enabled.
class ParticleSimulation final : public EngineSystem {
 public:
  explicit ParticleSimulation(Engine& engine);

  void OnAfterUpdate(const FrameTime& time) override;
};

}  // namespace platform
