#pragma once

#include <string>

#include "audio/playback_settings.h"
#include "core/singletons/singleton_component.h"
#include "game/levels_settings.h"
#include "platform/assets/field_builder.h"
#include "platform/scene/object.h"

class LevelBase;

// Makes the current level from the saved counter, shows the menu, starts the run when asked
// and, at its end, shows the win or lose screen after a delay and reports the run.
class LevelsManager : public SingletonComponent<LevelsManager> {
 public:
  LevelBase* CurrentLevel() const;

  void Initialize() override;
  // Replaces the current level with the one the completed-level counter picks; shows the menu.
  void CreateLevel();
  // Starts the run of the current level (the menu's start button).
  void StartLevel();
  // Ends the run: won after the pre-finish trigger, lost when the player was killed. The
  // balance is saved at once, so a crash loses nothing the level earned.
  void FinishLevel(bool isWin);
  // True from the end of the current level's run until the next level is made: its result
  // screen is on its way and the run can no longer be left for the menu.
  bool IsLevelFinished() const { return _isLevelFinished; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("_currentLevelsSettings", &LevelsManager::_currentLevelsSettings)
        .Field("_showWinScreenDelay", &LevelsManager::_showWinScreenDelay,
               platform::FieldRange::Between(0, 3600))
        .Field("_showLoseScreenDelay", &LevelsManager::_showLoseScreenDelay,
               platform::FieldRange::Between(0, 3600))
        .Field("_mainAudioName", &LevelsManager::_mainAudioName)
        .Field("_musicSettings", &LevelsManager::_musicSettings);
  }

 private:
  const LevelsSettings* _currentLevelsSettings = nullptr;
  float _showWinScreenDelay = 1.0f;
  float _showLoseScreenDelay = 1.0f;
  std::string _mainAudioName;
  MonetizationFramework::SoundManager::PlaybackSettings _musicSettings;
  platform::Ref<LevelBase> _currentLevel;
  bool _isLevelFinished = false;
};
