#pragma once

#include <memory>

#include "core/effects/effect_spawn_info.h"
#include "platform/routine/routine.h"

class ParticleContainer;

// The handle of one played copy of an effect. A pending timed destruction keeps the handle
// alive, so dropping it does not cancel the destruction.
class SpawnedEffect : public std::enable_shared_from_this<SpawnedEffect> {
 public:
  SpawnedEffect(platform::ParticleSystem& effect, const EffectSpawnInfo& spawnInfo);

  // The copy; none once it has been destroyed.
  platform::ParticleSystem* Effect() const { return _effect.Get(); }
  ::ParticleContainer* ParticleContainer() const;
  bool IsDestroyPending() const { return static_cast<bool>(_destroyCall); }

  // Stops the particles first when asked, then destroys the copy after LifeTime.
  void DestroyEffect(bool shouldStopEffect);
  // Destroys the copy after `delay` seconds (real ones when IsUnscaled), replacing a pending
  // destruction.
  void DestroyWithDelay(float delay);
  void CancelDestroy();
  // The copy takes the source's world scale and moves under the effects manager's object.
  void SaveEffect(const platform::ParticleSystem& source);
  // Cancels a pending destruction and destroys the copy now.
  void FinishDestroy();

 private:
  platform::Ref<platform::ParticleSystem> _effect;
  platform::Ref<::ParticleContainer> _particleContainer;
  platform::RoutineHandle _destroyCall;
  EffectSpawnInfo _spawnInfo;
};
