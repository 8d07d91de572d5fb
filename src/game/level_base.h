#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/level_info.h"
#include "game/level_state.h"
#include "game/tutorial_activate_info.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

class Player;
class CharacterBase;
class CameraController;
class InputController;
class PreFinishTrigger;

// The root of a level: owns the run. It initializes the level's characters, starts the player,
// counts the enemies killed, hands the end of the run to the level manager, plays the finish
// and relays tutorial requests to the overlay.
class LevelBase : public platform::Component {
 public:
  platform::Event<> OnLevelCleared;
  platform::Event<LevelState> OnLevelStateChanged;
  platform::Event<TutorialActivateInfo> TutorialEvent;
  platform::Event<> CurrentTutorialDeactivateEvent;

  ::CameraController* CameraController() const;
  ::Player* Player() const;
  platform::Transform* OtherObjectsSpawnRoot() const;
  ::InputController* InputController() const;
  // The pre-finish trigger's transform (also the finish point of the progress).
  platform::Transform* FinalPoint() const;
  // Real seconds since StartLevel.
  float PlayTime() const;
  std::string LevelName() const { return _currentLevelInfo.Name(); }
  LevelState CurrentLevelState() const { return _currentLevelState; }
  // Stores the state and raises OnLevelStateChanged, also when it is unchanged.
  void SetCurrentLevelState(LevelState state);

  void Initialize(LevelInfo info);
  void StartLevel();
  void FinishLevel(std::function<void()> callback);
  void Clear();
  void ActivateTutorial(TutorialActivateInfo info);
  void DeactivateCurrentTutorial();

  template <class F>
  static void Reflect(F& f) {
    f.Field("_player", &LevelBase::_player)
        .Field("_cameraController", &LevelBase::_cameraController)
        .Field("_otherObjectsSpawnRoot", &LevelBase::_otherObjectsSpawnRoot)
        .Field("_inputController", &LevelBase::_inputController)
        .Field("_preFinishTrigger", &LevelBase::_preFinishTrigger)
        .Field("_finishSound", &LevelBase::_finishSound);
  }

 private:
  void PlayerOnOnKilled();
  void EnemyOnOnKilled();
  void PlayerOnOnFinishEvent();

  platform::Ref<::Player> _player;
  platform::Ref<::CameraController> _cameraController;
  platform::Ref<platform::Transform> _otherObjectsSpawnRoot;
  platform::Ref<::InputController> _inputController;
  platform::Ref<PreFinishTrigger> _preFinishTrigger;
  std::string _finishSound;
  LevelState _currentLevelState = LevelState::None;
  std::function<void()> _finishCallback;
  std::vector<platform::Ref<CharacterBase>> _characters;
  float _levelStartTime = 0.0f;
  LevelInfo _currentLevelInfo;
};
