#include "game/game_manager.h"

#include "audio/sound_manager.h"
#include "game/levels_manager.h"
#include "game/statistics_manager.h"
#include "monetization/advertisement_manager.h"
#include "platform/engine/start_options.h"
#include "ui/framework/monetization_controller.h"

void GameManager::Start() {
  SingletonComponent<GameManager>::Start();
  AdvertisementManager::Instance().DummyCall();
  MonetizationFramework::SoundManager::SoundManager::Instance().DummyCall();
  // --level N or a replay's "# level N": this run starts as if N levels were completed.
  StatisticsManager::Instance().PlayAsIfCompleted(platform::StartOptions::Current().levelOverride);
  LevelsManager::Instance().CreateLevel();
  // --screen NAME: a screen of the framework opened at once (tests, screenshots).
  if (const auto& screen = platform::StartOptions::Current().startScreen) {
    MonetizationController::Instance().OpenScreen(*screen);
  }
}
