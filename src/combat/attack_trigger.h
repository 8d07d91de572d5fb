#pragma once

#include <string>
#include <vector>

#include "game/level_trigger.h"
#include "game/time_change_info.h"
#include "platform/assets/field_builder.h"
#include "platform/routine/routine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

class ActivateTutorialTrigger;
class CameraController;
class Enemy;
class GunBase;
class InputController;
class LevelBase;
class Player;

// The slow-motion attack: entering the volume swings the camera to the attack view, refills
// the rider's gun and raises it; then time slows and each listed enemy, on its own real-time
// schedule, starts aiming and later fires, while every touch release is an aimed shot. The
// attack ends when the last listed enemy dies, when any listed enemy fires, or at the time
// limit (then every enemy still alive fires shortly after). Each end restores the camera, the
// rider's state and normal time; the rider's input comes back after a short game-time lock.
//
// All waits are real time except the camera swing and the input lock. With a tutorial trigger
// set, the shooting hint is shown first and the attack starts one frame after the first
// successful shot closes it.
class AttackTrigger : public LevelTrigger {
 public:
  // One enemy of the attack and its schedule, in real seconds.
  struct AttackEnemyInfo {
    platform::Ref<::Enemy> Enemy;
    // From the attack's start to the start of aiming.
    float DelayToTargeting = 0.0f;
    // From the start of aiming to the shot.
    float DelayToShot = 0.0f;

    template <class F>
    static void Reflect(F& f) {
      f.Field("Enemy", &AttackEnemyInfo::Enemy)
          .Field("DelayToTargeting", &AttackEnemyInfo::DelayToTargeting)
          .Field("DelayToShot", &AttackEnemyInfo::DelayToShot);
    }
  };

  // The tutorial trigger is set and no touch shot has succeeded yet.
  bool IsTutorial() const;
  // Listed enemies still to be killed for the attack to end well.
  int TargetKillsCount() const { return _targetKillsCount; }
  const std::vector<AttackEnemyInfo>& TriggerEnemies() const { return _triggerEnemies; }
  // What the attack cannot run with, one message each: a camera setup `rig` lacks (no rig: not
  // checked), an empty enemy entry, an enemy listed twice.
  std::vector<std::string> DataProblems(const ::CameraController* rig) const;

  void Trigger() override;
  void StartAttack();
  void ResetAttack();
  // ResetAttack, then StopAll.
  void FinishTargeting();
  // Cancels the pending forced end and every enemy's pending aim or shot step.
  void StopAll();
  // Every listed enemy fires after the auto-fire delay, dead or alive (the dead do nothing).
  void CompleteAllEnemiesShoot();
  // Cancels the enemy's pending step and makes it fire, now or after the auto-fire delay.
  void ShootEnemy(Enemy* enemy, bool withDelay);

  // Subscribes StopAll to the level's clearing and reports data the attack cannot run with.
  void Start() override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_triggerEnemies", &AttackTrigger::_triggerEnemies)
        .Field("_timeChangeInfo", &AttackTrigger::_timeChangeInfo)
        .Field("_cameraType", &AttackTrigger::_cameraType)
        .Field("_bulletsCount", &AttackTrigger::_bulletsCount, platform::FieldRange::AtLeast(0))
        .Field("_timeToFinishAttack", &AttackTrigger::_timeToFinishAttack,
               platform::FieldRange::Between(0, 3600))
        .Field("_lockedPlayerMoveTime", &AttackTrigger::_lockedPlayerMoveTime,
               platform::FieldRange::Between(0, 3600))
        .Field("_cameraLookTarget", &AttackTrigger::_cameraLookTarget)
        .Field("_tutorialTrigger", &AttackTrigger::_tutorialTrigger)
        .Field("_delayToEnemyAutoFire", &AttackTrigger::_delayToEnemyAutoFire,
               platform::FieldRange::Between(0, 3600));
  }

 private:
  struct TargetingCall {
    platform::Ref<::Enemy> enemy;
    platform::RoutineHandle call;
  };

  static LevelBase* Level();
  static ::Player* Player();
  static ::CameraController* CameraController();

  // The camera has reached the attack view.
  void OnCameraSwitched();
  void ShowTutorial();
  void OnTutorialClosed();
  void OnTouchUp();
  void OnPlayerBulletsCountChanged(int count);
  void OnEnemyKilled();
  void OnEnemyShot();
  void OnFinishTimeout();
  void AimStep(Enemy* enemy, float delayToShot);
  void Shot(Enemy* enemy);
  // The entry of `enemy` in the schedule, or nullptr.
  TargetingCall* FindTargetingCall(const Enemy* enemy);
  // Removes the touch-release and bullet-count handlers.
  void UnSubscribe();
  void ReportDataProblems() const;

  std::vector<AttackEnemyInfo> _triggerEnemies;
  TimeChangeInfo _timeChangeInfo;
  std::string _cameraType;
  int _bulletsCount = 0;
  float _timeToFinishAttack = 10.0f;
  float _lockedPlayerMoveTime = 1.0f;
  platform::Ref<platform::Transform> _cameraLookTarget;
  platform::Ref<ActivateTutorialTrigger> _tutorialTrigger;
  float _delayToEnemyAutoFire = 0.2f;

  std::string _beforeCameraType;
  int _targetKillsCount = 0;
  platform::RoutineHandle _finishCall;
  bool _isSuccessShot = false;
  std::vector<TargetingCall> _targetingCalls;
  // What this trigger listens to, so that its handlers can be removed from the same objects.
  platform::Ref<LevelBase> _subscribedLevel;
  platform::Ref<GunBase> _subscribedGun;
  platform::Ref<InputController> _subscribedInput;
};
