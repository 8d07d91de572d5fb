#include "characters/character_base.h"

#include "features/daily_missions/daily_mission_manager.h"

#include "audio/sound_manager.h"
#include "characters/character_collision_controller.h"
#include "characters/health_component.h"
#include "characters/puppet_controller.h"
#include "combat/character_targeting_controller.h"
#include "combat/gun_base.h"
#include "core/delays/delay_manager.h"
#include "core/effects/effect_spawner.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"

platform::Puppet* CharacterBase::Puppet() const {
  PuppetController* controller = _puppetController.Get();
  return controller ? controller->Puppet() : nullptr;
}

platform::Rigidbody* CharacterBase::Body() const {
  return _body.Get();
}

CharacterCollisionController* CharacterBase::CollisionController() const {
  return _collisionController.Get();
}

::CharacterTargetingController* CharacterBase::CharacterTargetingController() const {
  return _characterTargetingController.Get();
}

GunBase* CharacterBase::Gun() const {
  return _gun.Get();
}

PuppetController* CharacterBase::GetPuppetController() const {
  return _puppetController.Get();
}

HealthComponent* CharacterBase::Health() const {
  return _healthComponent.Get();
}

bool CharacterBase::IsAlive() const {
  HealthComponent* health = _healthComponent.Get();
  return health && health->IsAlive();
}

void CharacterBase::SetKillsCount(int value) {
  _killsCount = value;
  DelayManager& delays = DelayManager::Instance();
  if (_killsCall) delays.StopExecuter(_killsCall);
  // A character destroyed before the batch is due is skipped.
  platform::Ref<CharacterBase> self(this);
  _killsCall = delays.ExecuteInTime(_delayOnInvokeKillCountEvent, [self] {
    if (CharacterBase* character = self.Get()) character->InvokeKillBatch();
  });
}

void CharacterBase::InvokeKillBatch() {
  DailyMissionManager::Report(DailyMissionType::Kills, _killsCount - _lastInvokedKills);
  OnKillEnemies.Invoke(_killsCount - _lastInvokedKills);
  _lastInvokedKills = _killsCount;
  _killsCall = {};
}

void CharacterBase::Initialize() {
  if (GunBase* gun = _gun.Get()) {
    gun->Initialize();
    gun->OnShotEvent.Add(this, &CharacterBase::OnGunShot);
  }
  if (HealthComponent* health = _healthComponent.Get()) {
    health->Initialize();
    health->OnKilled.Add(this, &CharacterBase::OnHealthKilled);
  } else {
    platform::Log::Error("Character " + gameObject()->Name() + " has no _healthComponent");
  }
  if (::CharacterTargetingController* targeting = _characterTargetingController.Get()) {
    targeting->Initialize();
  }
  if (PuppetController* puppet = _puppetController.Get()) puppet->Initialize();
}

void CharacterBase::OnHealthKilled(DamageInfo info) {
  if (PuppetController* puppet = _puppetController.Get()) puppet->OnDeath(info);
  Kill();
}

void CharacterBase::Kill() {
  DisableCharacter();
  if (GunBase* gun = _gun.Get()) {
    gun->OnShotEvent.Remove(this, &CharacterBase::OnGunShot);
    gun->StopFire();
  }
  if (!_deathSounds.empty()) {
    int index = platform::Random::Range(0, static_cast<int>(_deathSounds.size()));
    MonetizationFramework::SoundManager::SoundManager::Instance().PlaySxf(
        _deathSounds[static_cast<size_t>(index)]);
  }
  OnKilled.Invoke();
}

void CharacterBase::DisableCharacter() {
  if (HealthComponent* health = _healthComponent.Get()) {
    health->OnKilled.Remove(this, &CharacterBase::OnHealthKilled);
    health->Disable();
  }
  if (::CharacterTargetingController* targeting = _characterTargetingController.Get()) {
    targeting->Disable();
  }
  if (PuppetController* puppet = _puppetController.Get()) puppet->Disable();
}

void CharacterBase::Damage(DamageInfo info) {
  if (HealthComponent* health = _healthComponent.Get()) health->Damage(info);
  SpawnHitEffect(info);
}

void CharacterBase::SpawnHitEffect(const DamageInfo& info) {
  platform::Rigidbody* part = info.Body.Get();
  EffectSpawner* spawner = _hitEffect.Get();
  if (!part || !spawner) return;
  std::shared_ptr<SpawnedEffect> spawned = spawner->Spawn();
  platform::ParticleSystem* effect = spawned ? spawned->Effect() : nullptr;
  if (!effect) return;
  platform::Transform* placed = effect->transform();
  placed->SetPosition(part->transform()->Position());
  // A hit without a direction keeps the effect's own facing.
  platform::Vector3 direction = info.Direction.Normalized();
  if (direction.SqrMagnitude() > 0.0f) placed->SetForward(direction);
}

void CharacterBase::TryFire(platform::Transform* target) {
  if (GunBase* gun = _gun.Get()) gun->TryFire(target);
}

void CharacterBase::ForceKill() {
  HealthComponent* health = _healthComponent.Get();
  if (!health) return;
  platform::Rigidbody* body = _body.Get();
  platform::Vector3 velocity = body ? body->Velocity() : platform::Vector3::zero();
  platform::Vector3 direction = velocity.Normalized();
  direction.x = 0.0f;
  direction.y = 0.0f;
  DamageInfo info;
  info.Force = velocity.Magnitude() * _killForceMultiplier;
  info.Direction = direction;
  health->Kill(info);
}
