#include "ui/game/skate_idle_controller.h"

#include "features/idle/idle_pop_up.h"
#include "platform/log/log.h"
#include "resources/main_money_handler.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/universal_screen.h"

using Quorvane::ResourcesFramework::Demo::MainMoneyHandler;

SkateIdleController::~SkateIdleController() {
  if (!subscribed_) return;
  if (MainMoneyHandler* money = MainMoneyHandler::Existing()) {
    money->UpdateBalance.Remove(this, &SkateIdleController::OnBalanceChanged);
  }
}

void SkateIdleController::Initialize() {
  IdleController::Initialize();
  MainMoneyHandler::Instance().UpdateBalance.Add(this, &SkateIdleController::OnBalanceChanged);
  subscribed_ = true;
}

void SkateIdleController::OnBalanceChanged(Quorvane::ResourcesFramework::CurrencyUpdateData) {
  UpdateCards();
}

void SkateIdleController::BuyCard(int price) {
  IdleController::BuyCard(price);
  MainMoneyHandler::Instance().RemoveResource(price);
}

void SkateIdleController::CollectIdleMoney(int money) {
  IdleController::CollectIdleMoney(money);
  CurrencyAnimationSpawnInfo coins;
  if (IdlePopUp* popup = ShownPopUp(); popup && popup->CurrencySpawnPoint()) {
    coins.SpawnPosition = popup->CurrencySpawnPoint()->Position();
  }
  HideIdlePopup();
  auto pay = [money] { MainMoneyHandler::Instance().AddResource(money); };
  if (auto* header = ScreensManager::Instance().GetUniversalScreen<UniversalScreen>()) {
    header->PlayCurrencyAnimation(UniversalScreen::MainCurrencyType, coins, nullptr, pay);
  } else {
    // Without the header the coins cannot fly; the income is paid all the same.
    pay();
  }
}

bool SkateIdleController::IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) {
  return MainMoneyHandler::Instance().Balance() >= config.Price(level);
}
