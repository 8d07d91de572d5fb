#include "platform/particles/particle_simulation.h"

#include "platform/engine/time.h"
#include "platform/particles/particle_system.h"

namespace platform {

ParticleSimulation::ParticleSimulation(Engine&) {}

void ParticleSimulation::OnAfterUpdate(const FrameTime& time) {
  const float scaled = time.deltaTime;
  const float unscaled = time.unscaledDeltaTime;
  const auto& systems = ParticleSystem::AllSystems();
  for (size_t i = 0; i < systems.size(); ++i) {
    ParticleSystem& system = *systems[i];
    system.Simulate(system.Main().useUnscaledTime ? unscaled : scaled);
  }
}

}  // namespace platform
