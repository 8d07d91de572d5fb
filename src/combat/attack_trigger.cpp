#include "combat/attack_trigger.h"

#include <set>

#include "camera/camera_controller.h"
#include "characters/enemy.h"
#include "characters/player.h"
#include "characters/player_movement_controller.h"
#include "combat/character_targeting_controller.h"
#include "combat/gun_base.h"
#include "core/delays/delay_manager.h"
#include "game/activate_tutorial_trigger.h"
#include "game/input_controller.h"
#include "game/level_base.h"
#include "game/level_state.h"
#include "game/levels_manager.h"
#include "game/time_manager.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace {

// Reads the rig's list of setups through its field table (the rig offers no lookup by name).
struct CameraInfosReader {
  const CameraController& rig;
  const std::vector<CameraInfo>* infos = nullptr;

  template <class C, class M>
  CameraInfosReader& Field(const std::string& name, M C::*member) {
    if constexpr (std::is_same_v<M, std::vector<CameraInfo>>) {
      if (name == "cameraInfos") infos = &(rig.*member);
    }
    return *this;
  }
};

// True when the rig lists a setup of that name, or when its list cannot be read.
bool RigHasSetup(const CameraController& rig, const std::string& type) {
  CameraInfosReader reader{rig};
  CameraController::Reflect(reader);
  if (!reader.infos) return true;
  for (const CameraInfo& info : *reader.infos) {
    if (info.Type == type) return true;
  }
  return false;
}

}  // namespace

LevelBase* AttackTrigger::Level() {
  return LevelsManager::Instance().CurrentLevel();
}

::Player* AttackTrigger::Player() {
  LevelBase* level = Level();
  return level ? level->Player() : nullptr;
}

::CameraController* AttackTrigger::CameraController() {
  LevelBase* level = Level();
  return level ? level->CameraController() : nullptr;
}

bool AttackTrigger::IsTutorial() const {
  return _tutorialTrigger && !_isSuccessShot;
}

void AttackTrigger::Start() {
  if (LevelBase* level = Level()) {
    level->OnLevelCleared.Add(this, &AttackTrigger::StopAll);
    _subscribedLevel = level;
  }
  ReportDataProblems();
}

std::vector<std::string> AttackTrigger::DataProblems(const ::CameraController* rig) const {
  std::vector<std::string> problems;
  if (rig && !RigHasSetup(*rig, _cameraType)) {
    problems.push_back("the camera has no setup named \"" + _cameraType +
                       "\"; the attack will not start and the rider's input stays off");
  }
  std::set<const Enemy*> seen;
  for (size_t i = 0; i < _triggerEnemies.size(); ++i) {
    const Enemy* enemy = _triggerEnemies[i].Enemy.Get();
    if (!enemy) {
      problems.push_back("_triggerEnemies[" + std::to_string(i) +
                         "] has no enemy; the attack can end only by a shot or the time limit");
    } else if (!seen.insert(enemy).second) {
      problems.push_back("_triggerEnemies lists " + enemy->gameObject()->Name() +
                         " more than once");
    }
  }
  return problems;
}

void AttackTrigger::ReportDataProblems() const {
  const std::string prefix = "AttackTrigger " + gameObject()->Name() + ": ";
  for (const std::string& problem : DataProblems(CameraController())) {
    platform::Log::Error(prefix + problem);
  }
}

void AttackTrigger::Trigger() {
  ::CameraController* camera = CameraController();
  ::Player* player = Player();
  LevelBase* level = Level();
  if (!camera || !player || !level) {
    platform::Log::Error("AttackTrigger " + gameObject()->Name() +
                         ": no current level with a player and a camera");
    return;
  }
  _beforeCameraType = camera->CurrentCameraInfo().Type;
  if (PlayerMovementController* movement = player->PlayerMovementController()) {
    movement->SwitchInputAvailability(false);
  }
  platform::Ref<AttackTrigger> self(this);
  camera->SetNewCameraInfo(
      _cameraType,
      [self] {
        if (AttackTrigger* trigger = self.Get()) trigger->OnCameraSwitched();
      },
      nullptr, false);
  _targetKillsCount = static_cast<int>(_triggerEnemies.size());
  camera->SetCurrentLookTarget(_cameraLookTarget.Get());
  if (GunBase* gun = player->Gun()) {
    gun->FillBulletsCount(_bulletsCount);
    gun->OnBulletsCountChanged.Add(this, &AttackTrigger::OnPlayerBulletsCountChanged);
    _subscribedGun = gun;
  }
  level->SetCurrentLevelState(LevelState::Targeting);
}

void AttackTrigger::OnCameraSwitched() {
  if (::Player* player = Player()) player->SwitchAttackState(true);
  if (IsTutorial()) {
    platform::Ref<AttackTrigger> self(this);
    DelayManager::Instance().ExecuteInTimeUnscaled(0.2f, [self] {
      if (AttackTrigger* trigger = self.Get()) trigger->ShowTutorial();
    });
  } else {
    StartAttack();
  }
  LevelBase* level = Level();
  if (InputController* input = level ? level->InputController() : nullptr) {
    input->OnUpEvent.Add(this, &AttackTrigger::OnTouchUp);
    _subscribedInput = input;
  }
}

void AttackTrigger::ShowTutorial() {
  // A touch shot may already have hit the tutorial layers before the hint came up; nothing
  // would close the hint then, so the attack starts at once instead.
  if (!IsTutorial()) {
    StartAttack();
    return;
  }
  if (ActivateTutorialTrigger* tutorial = _tutorialTrigger.Get()) tutorial->Activate();
  if (LevelBase* level = Level()) {
    level->CurrentTutorialDeactivateEvent.Add(this, &AttackTrigger::OnTutorialClosed);
  }
}

void AttackTrigger::OnTutorialClosed() {
  if (LevelBase* level = Level()) {
    level->CurrentTutorialDeactivateEvent.Remove(this, &AttackTrigger::OnTutorialClosed);
  }
  platform::Ref<AttackTrigger> self(this);
  DelayManager::Instance().ExecuteInOneFrame([self] {
    if (AttackTrigger* trigger = self.Get()) trigger->StartAttack();
  });
}

void AttackTrigger::OnTouchUp() {
  ::Player* player = Player();
  if (!player) return;
  bool ok = player->ShotWithRaycast(IsTutorial());
  if (!_isSuccessShot) _isSuccessShot = ok;
}

void AttackTrigger::StartAttack() {
  TimeManager::Instance().SetTimeScale(_timeChangeInfo, nullptr);
  DelayManager& delays = DelayManager::Instance();
  platform::Ref<AttackTrigger> self(this);
  _finishCall = delays.ExecuteInTimeUnscaled(_timeToFinishAttack, [self] {
    if (AttackTrigger* trigger = self.Get()) trigger->OnFinishTimeout();
  });
  for (const AttackEnemyInfo& info : _triggerEnemies) {
    Enemy* enemy = info.Enemy.Get();
    if (!enemy) continue;
    enemy->OnKilled.Add(this, &AttackTrigger::OnEnemyKilled);
    enemy->OnShotEvent.Add(this, &AttackTrigger::OnEnemyShot);
    TargetingCall* entry = FindTargetingCall(enemy);
    if (!entry) entry = &_targetingCalls.emplace_back(TargetingCall{enemy, {}});
    platform::Ref<Enemy> enemyRef(enemy);
    float delayToShot = info.DelayToShot;
    entry->call =
        delays.ExecuteInTimeUnscaled(info.DelayToTargeting, [self, enemyRef, delayToShot] {
          AttackTrigger* trigger = self.Get();
          if (Enemy* e = enemyRef.Get(); trigger && e) trigger->AimStep(e, delayToShot);
        });
  }
}

void AttackTrigger::AimStep(Enemy* enemy, float delayToShot) {
  enemy->StartTargetingOnPlayer();
  platform::Ref<AttackTrigger> self(this);
  platform::Ref<Enemy> enemyRef(enemy);
  platform::RoutineHandle call =
      DelayManager::Instance().ExecuteInTimeUnscaled(delayToShot, [self, enemyRef] {
        AttackTrigger* trigger = self.Get();
        if (Enemy* e = enemyRef.Get(); trigger && e) trigger->ShootEnemy(e, false);
      });
  if (TargetingCall* entry = FindTargetingCall(enemy)) entry->call = call;
}

void AttackTrigger::ShootEnemy(Enemy* enemy, bool withDelay) {
  if (!enemy) return;
  DelayManager& delays = DelayManager::Instance();
  if (TargetingCall* entry = FindTargetingCall(enemy)) delays.StopExecuter(entry->call);
  if (!withDelay) {
    Shot(enemy);
    return;
  }
  platform::Ref<AttackTrigger> self(this);
  platform::Ref<Enemy> enemyRef(enemy);
  delays.ExecuteInTimeUnscaled(_delayToEnemyAutoFire, [self, enemyRef] {
    AttackTrigger* trigger = self.Get();
    if (Enemy* e = enemyRef.Get(); trigger && e) trigger->Shot(e);
  });
}

void AttackTrigger::Shot(Enemy* enemy) {
  enemy->TryShot();
  enemy->OnShotEvent.Remove(this, &AttackTrigger::OnEnemyShot);
  enemy->OnKilled.Remove(this, &AttackTrigger::OnEnemyKilled);
}

void AttackTrigger::CompleteAllEnemiesShoot() {
  for (const AttackEnemyInfo& info : _triggerEnemies) ShootEnemy(info.Enemy.Get(), true);
}

void AttackTrigger::OnEnemyKilled() {
  --_targetKillsCount;
  if (_targetKillsCount == 0) FinishTargeting();
}

void AttackTrigger::OnEnemyShot() {
  ResetAttack();
  StopAll();
  UnSubscribe();
}

void AttackTrigger::OnFinishTimeout() {
  CompleteAllEnemiesShoot();
  ResetAttack();
  StopAll();
}

void AttackTrigger::OnPlayerBulletsCountChanged(int count) {
  if (count == 0) CompleteAllEnemiesShoot();
}

void AttackTrigger::FinishTargeting() {
  ResetAttack();
  StopAll();
}

void AttackTrigger::ResetAttack() {
  UnSubscribe();
  if (::CameraController* camera = CameraController()) {
    camera->SetNewCameraInfo(_beforeCameraType, nullptr, nullptr, false);
    camera->SetCurrentLookTarget(nullptr);
  }
  ::Player* player = Player();
  if (player) {
    if (CharacterTargetingController* targeting = player->CharacterTargetingController()) {
      targeting->ResetTargeting();
    }
    player->SwitchAttackState(false);
  }
  TimeManager::Instance().SetDefault(_timeChangeInfo.SwitchDuration, nullptr);
  if (LevelBase* level = Level()) level->SetCurrentLevelState(LevelState::Default);
  platform::Ref<::Player> playerRef(player);
  DelayManager::Instance().ExecuteInTime(_lockedPlayerMoveTime, [playerRef] {
    ::Player* p = playerRef.Get();
    if (PlayerMovementController* movement = p ? p->PlayerMovementController() : nullptr) {
      movement->SwitchInputAvailability(true);
    }
  });
}

void AttackTrigger::StopAll() {
  DelayManager& delays = DelayManager::Instance();
  delays.StopExecuter(_finishCall);
  for (const TargetingCall& entry : _targetingCalls) delays.StopExecuter(entry.call);
}

void AttackTrigger::UnSubscribe() {
  if (InputController* input = _subscribedInput.Get()) {
    input->OnUpEvent.Remove(this, &AttackTrigger::OnTouchUp);
  }
  _subscribedInput.Reset();
  if (GunBase* gun = _subscribedGun.Get()) {
    gun->OnBulletsCountChanged.Remove(this, &AttackTrigger::OnPlayerBulletsCountChanged);
  }
  _subscribedGun.Reset();
}

AttackTrigger::TargetingCall* AttackTrigger::FindTargetingCall(const Enemy* enemy) {
  for (TargetingCall& entry : _targetingCalls) {
    if (entry.enemy.Get() == enemy) return &entry;
  }
  return nullptr;
}

void AttackTrigger::OnDestroy() {
  // Nothing this trigger listened to may call it once it is gone. (Pending delayed calls check
  // that the trigger still exists.)
  UnSubscribe();
  if (LevelBase* level = _subscribedLevel.Get()) {
    level->OnLevelCleared.Remove(this, &AttackTrigger::StopAll);
    level->CurrentTutorialDeactivateEvent.Remove(this, &AttackTrigger::OnTutorialClosed);
  }
  for (const AttackEnemyInfo& info : _triggerEnemies) {
    if (Enemy* enemy = info.Enemy.Get()) {
      enemy->OnKilled.Remove(this, &AttackTrigger::OnEnemyKilled);
      enemy->OnShotEvent.Remove(this, &AttackTrigger::OnEnemyShot);
    }
  }
}
