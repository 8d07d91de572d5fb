#pragma once

#include <string>
#include <vector>

#include "platform/assets/field_builder.h"
#include "platform/events/event.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {
class Animator;
}
class BulletBase;

// A character's gun: a bullet count, a reload pause of game time after each shot, and barrels
// used in turn. A shot spends no bullet; it re-announces the count instead. Bullets are made
// from the template under the current level's spawn root.
class GunBase : public platform::Component {
 public:
  // One barrel: where its bullets start (position and forward axis) and, optionally, the
  // animator that plays its fire triggers.
  struct ShotInfo {
    platform::Ref<platform::Animator> BarrelAnimator;
    platform::Ref<platform::Transform> BulletSpawnPoint;

    template <class F>
    static void Reflect(F& f) {
      f.Field("BarrelAnimator", &ShotInfo::BarrelAnimator)
          .Field("BulletSpawnPoint", &ShotInfo::BulletSpawnPoint);
    }
  };

  // Raised whenever the count is set, also to the value it had.
  platform::Event<int> OnBulletsCountChanged;
  // Raised by a refill before the count is set: the magazine size.
  platform::Event<int> OnBulletsPreFill;
  // Raised after each bullet has been placed.
  platform::Event<> OnShotEvent;

  static int FireTriggerName();
  static int ResetFire();

  int CurrentGunIndex() const { return _currentGunIndex; }
  int BulletsCount() const { return _bulletsCount; }
  void SetBulletsCount(int count);
  // Bullets left and no reload pause pending.
  bool CanShot() const { return _bulletsCount > 0 && !_reloadCall; }

  void Initialize();
  void FillBulletsCount();
  // Announces the magazine size, then sets the count.
  void FillBulletsCount(int count);
  void TryFire(platform::Transform* target);
  // Starts the reload pause (when the reload time is positive), then shoots.
  virtual void Fire(platform::Transform* target);
  // Cancels the pending end of the reload pause; the gun stays unable to fire.
  void StopFire();
  virtual BulletBase* Shoot();
  virtual BulletBase* SpawnBullet();
  // A copy of the template under the current level's spawn root.
  BulletBase* SpawnBullet(const BulletBase* bulletTemplate);

  template <class F>
  static void Reflect(F& f) {
    f.Field("_bulletTemplate", &GunBase::_bulletTemplate)
        .Field("_reloadTime", &GunBase::_reloadTime, platform::FieldRange::Between(0, 3600))
        .Field("_startBulletsCount", &GunBase::_startBulletsCount, platform::FieldRange::AtLeast(0))
        .Field("_gunShotInfos", &GunBase::_gunShotInfos)
        .Field("_shotSound", &GunBase::_shotSound);
  }

 private:
  void PlayBarrelAnimation(const ShotInfo& barrel);

  const BulletBase* _bulletTemplate = nullptr;
  float _reloadTime = 0.0f;
  int _startBulletsCount = 0;
  std::vector<ShotInfo> _gunShotInfos;
  std::string _shotSound;
  platform::RoutineHandle _reloadCall;
  int _bulletsCount = 0;
  int _currentGunIndex = 0;
};
