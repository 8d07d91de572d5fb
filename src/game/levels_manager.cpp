#include "game/levels_manager.h"

#include "features/daily_missions/daily_mission_manager.h"

#include "audio/sound_manager.h"
#include "characters/player.h"
#include "core/delays/delay_manager.h"
#include "game/level_base.h"
#include "platform/analytics/analytics_system.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "resources/main_money_handler.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/result_win_screen.h"

using platform::AnalyticsSystem;

LevelBase* LevelsManager::CurrentLevel() const {
  return _currentLevel.Get();
}

void LevelsManager::Initialize() {
  SingletonComponent<LevelsManager>::Initialize();
  MonetizationFramework::SoundManager::SoundManager::Instance().PlayMainAudio(_mainAudioName,
                                                                              _musicSettings);
}

void LevelsManager::CreateLevel() {
  if (LevelBase* level = _currentLevel.Get()) {
    level->Clear();
    platform::Destroy(level->gameObject());
  }
  _currentLevel = nullptr;
  _isLevelFinished = false;
  if (!_currentLevelsSettings) {
    platform::Log::Error("LevelsManager has no levels settings");
    return;
  }
  LevelInfo info = _currentLevelsSettings->GetCurrentLevel();
  const platform::GameObject* levelTemplate = info.LevelTemplate.Get();
  if (!levelTemplate) {
    platform::Log::Error(info.LevelTemplate.IsSet()
                             ? "LevelsManager: the current level's template " +
                                   info.LevelTemplate.Path() + " cannot be used"
                             : "LevelsManager: the current level has no template");
    return;
  }
  platform::GameObject* copy = platform::Instantiate(*levelTemplate);
  LevelBase* level = copy->GetComponent<LevelBase>();
  if (!level) {
    platform::Log::Error("Level template " + info.Name() + " has no LevelBase on its root");
    platform::Destroy(copy);
    return;
  }
  _currentLevel = level;
  level->Initialize(info);
  ScreensManager::Instance().ShowScreen<MenuScreen>(nullptr);
}

void LevelsManager::StartLevel() {
  LevelBase* level = _currentLevel.Get();
  if (!level) {
    platform::Log::Error("LevelsManager: no level to start");
    return;
  }
  ScreensManager::Instance().ShowScreen<GameScreen>(nullptr);
  level->StartLevel();
  AnalyticsSystem::Get().ReportEvent("level_start", {{"level", level->LevelName()}});
  AnalyticsSystem::Get().Flush();
}

void LevelsManager::FinishLevel(bool isWin) {
  LevelBase* level = _currentLevel.Get();
  if (!level) {
    platform::Log::Error("LevelsManager: no level to finish");
    return;
  }
  _isLevelFinished = true;
  // What the level earned is saved now, so a crash from here on loses nothing of it.
  Quorvane::ResourcesFramework::Demo::MainMoneyHandler::Instance().SaveData();
  if (isWin) {
    DailyMissionManager::Report(DailyMissionType::LevelsWon, 1);
    float delay = _showWinScreenDelay;
    level->FinishLevel([delay] {
      DelayManager::Instance().ExecuteInTime(
          delay, [] { ScreensManager::Instance().ShowScreen<ResultWinScreen>(nullptr); });
    });
  } else {
    DelayManager::Instance().ExecuteInTime(_showLoseScreenDelay, [] {
      ScreensManager::Instance().ShowScreen<ResultLoseScreen>(nullptr);
    });
  }
  float progress = level->Player() ? level->Player()->CurrentProgress() : 0.0f;
  if (progress > 0.95f) progress = 1.0f;
  AnalyticsSystem::Get().ReportEvent("level_finish", {{"level", level->LevelName()},
                                                      {"time", level->PlayTime()},
                                                      {"result", isWin},
                                                      {"score", progress}});
  AnalyticsSystem::Get().Flush();
}
