#include "game/coin_trigger.h"

#include "features/daily_missions/daily_mission_manager.h"

#include "audio/sound_manager.h"
#include "platform/engine/engine.h"
#include "resources/main_money_handler.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/universal_screen.h"

void CoinTrigger::Trigger() {
  // Removal is deferred to the end of the frame: a second entry before then pays nothing.
  if (IsDestroying()) return;
  Quorvane::ResourcesFramework::Demo::MainMoneyHandler::Instance().AddResource(_cost);
  DailyMissionManager::Report(DailyMissionType::CoinsCollected, _cost);
  if (auto* header = ScreensManager::Instance().GetUniversalScreen<UniversalScreen>()) {
    header->BounceCurrency(UniversalScreen::MainCurrencyType);
  }
  if (EffectSpawner* effect = _effectSpawner.Get()) effect->Spawn();
  MonetizationFramework::SoundManager::SoundManager::Instance().PlaySxf(_destroySoundName);
  platform::Destroy(gameObject());
}
