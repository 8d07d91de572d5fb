#include "combat/gun_base.h"

#include "audio/sound_manager.h"
#include "combat/bullet_base.h"
#include "core/delays/delay_manager.h"
#include "core/utils/list_utills.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

int GunBase::FireTriggerName() {
  static const int id = platform::Animator::StringToHash("Fire");
  return id;
}

int GunBase::ResetFire() {
  static const int id = platform::Animator::StringToHash("ResetFire");
  return id;
}

void GunBase::SetBulletsCount(int count) {
  _bulletsCount = count;
  OnBulletsCountChanged.Invoke(count);
}

void GunBase::Initialize() {
  FillBulletsCount(_startBulletsCount);
}

void GunBase::FillBulletsCount() {
  FillBulletsCount(_startBulletsCount);
}

void GunBase::FillBulletsCount(int count) {
  OnBulletsPreFill.Invoke(count);
  SetBulletsCount(count);
}

void GunBase::TryFire(platform::Transform* target) {
  if (CanShot()) Fire(target);
}

void GunBase::Fire(platform::Transform*) {
  StopFire();
  if (_reloadTime > 0.0f) {
    platform::Ref<GunBase> self(this);
    _reloadCall = DelayManager::Instance().ExecuteInTime(_reloadTime, [self] {
      if (GunBase* gun = self.Get()) gun->_reloadCall = {};
    });
  }
  Shoot();
}

void GunBase::StopFire() {
  if (_reloadCall) DelayManager::Instance().StopExecuter(_reloadCall);
}

BulletBase* GunBase::Shoot() {
  int index = _currentGunIndex;
  BulletBase* bullet = SpawnBullet();
  if (!_shotSound.empty()) {
    MonetizationFramework::SoundManager::SoundManager::Instance().PlaySxf(_shotSound);
  }
  const ShotInfo* barrel =
      _gunShotInfos.empty() ? nullptr : &_gunShotInfos[static_cast<size_t>(index)];
  platform::Transform* spawnPoint = barrel ? barrel->BulletSpawnPoint.Get() : nullptr;
  if (!spawnPoint) {
    platform::Log::Error("Gun " + gameObject()->Name() + " has no bullet spawn point for barrel " +
                         std::to_string(index) + "; the bullet starts at the gun");
    spawnPoint = transform();
  }
  if (bullet) {
    bullet->transform()->SetPositionAndRotation(
        spawnPoint->Position(), platform::Quaternion::LookRotation(spawnPoint->Forward()));
  }
  SetBulletsCount(_bulletsCount);
  OnShotEvent.Invoke();
  if (barrel) PlayBarrelAnimation(*barrel);
  _currentGunIndex = ListUtills::ClampIndexCircle(_gunShotInfos, index + 1);
  return bullet;
}

void GunBase::PlayBarrelAnimation(const ShotInfo& barrel) {
  platform::Animator* animator = barrel.BarrelAnimator.Get();
  if (!animator) return;
  animator->SetTrigger(ResetFire());
  platform::Ref<platform::Animator> ref(animator);
  DelayManager::Instance().ExecuteInOneFrame([ref] {
    if (platform::Animator* a = ref.Get()) {
      a->ResetTrigger(ResetFire());
      a->SetTrigger(FireTriggerName());
    }
  });
}

BulletBase* GunBase::SpawnBullet() {
  return SpawnBullet(_bulletTemplate);
}

BulletBase* GunBase::SpawnBullet(const BulletBase* bulletTemplate) {
  if (!bulletTemplate) {
    platform::Log::Error("Gun " + gameObject()->Name() + " has no _bulletTemplate");
    return nullptr;
  }
  LevelBase* level = LevelsManager::Instance().CurrentLevel();
  platform::Transform* root = level ? level->OtherObjectsSpawnRoot() : nullptr;
  return platform::Instantiate(*bulletTemplate, root);
}
