#include "ui/game/result_win_screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "characters/player.h"
#include "characters/player_movement_controller.h"
#include "core/delays/delay_manager.h"
#include "game/game_manager.h"
#include "game/levels_manager.h"
#include "game/statistics_manager.h"
#include "monetization/advertisement_manager.h"
#include "platform/log/log.h"
#include "resources/main_money_handler.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/current_level_player.h"
#include "ui/game/number_text_format.h"
#include "ui/game/universal_screen.h"

namespace {

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

void ResultWinScreen::Show() {
  ScreenBase::Show();
  ButtonClicks::Listen(_nextButton.Get(), this, &ResultWinScreen::OnNextClicked);
  ButtonClicks::Listen(_adButton.Get(), this, &ResultWinScreen::OnAdClicked);
  StatisticsManager::Instance().CountCompletedLevel();

  int spins = 0;
  int kills = 0;
  if (Player* player = CurrentLevelPlayer("ResultWinScreen")) {
    kills = player->KillsCount();
    if (PlayerMovementController* movement = player->PlayerMovementController()) {
      spins = movement->SpinCount();
    }
  }
  const GameSettings* settings = GameManager::Instance().GameSettings();
  if (!settings)
    platform::Log::Error("ResultWinScreen: GameManager has no game settings; the run pays 0");
  _spinCurrencyReward = settings ? spins * settings->MainCurrencyPerSpin() : 0;
  _killsCurrencyReward = settings ? kills * settings->MainCurrencyPerKill() : 0;

  SetText(_spinCurrencyText, FormatNumber(_rewardCurrencyTextFormat, _spinCurrencyReward));
  SetText(_spinCountText, FormatNumber(_countTextFormat, spins));
  SetText(_killCurrencyText, FormatNumber(_rewardCurrencyTextFormat, _killsCurrencyReward));
  SetText(_killCountText, FormatNumber(_countTextFormat, kills));
  _animationCompletedCounter = 0;
  _isCollecting = false;
  _collectingMultiplier = 1;
  _paid = 0;
  _payable = true;
}

void ResultWinScreen::OnApplicationPause(bool paused) {
  // The app may be closed from here on: a win counted as completed is paid now, at the rate
  // of a payout already on its way, else plainly.
  if (paused && _payable && IsActive()) PayUpTo(_collectingMultiplier);
}

void ResultWinScreen::PayUpTo(int multiplier) {
  const int64_t total =
      int64_t(multiplier) * (int64_t(_killsCurrencyReward) + int64_t(_spinCurrencyReward));
  const int64_t owed = std::clamp<int64_t>(total - _paid, 0, std::numeric_limits<int>::max());
  if (owed == 0) return;
  _paid += owed;
  auto& coins = Quorvane::ResourcesFramework::Demo::MainMoneyHandler::Instance();
  coins.AddResource(static_cast<int>(owed));
  coins.SaveData();
}

void ResultWinScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  ScreenBase::Hide(std::move(data));
  ButtonClicks::StopListening(_nextButton.Get(), this, &ResultWinScreen::OnNextClicked);
  ButtonClicks::StopListening(_adButton.Get(), this, &ResultWinScreen::OnAdClicked);
}

void ResultWinScreen::OnNextClicked() {
  CollectRewards(1);
}

void ResultWinScreen::OnAdClicked() {
  if (_isCollecting) return;
  AdvertisementManager::Instance().ShowVideo(
      [self = platform::Ref<ResultWinScreen>(this)](bool success) {
        if (ResultWinScreen* screen = self.Get()) screen->OnVideoShown(success);
      },
      ScreenName());
}

void ResultWinScreen::OnVideoShown(bool success) {
  // Only a watched video pays, and only while this win is still on screen.
  if (success && IsActive()) CollectRewards(_adRewardMultiplier);
}

void ResultWinScreen::CollectRewards(int multiplier) {
  if (_isCollecting) return;
  _isCollecting = true;
  _collectingMultiplier = multiplier;
  platform::Ref<ResultWinScreen> self(this);
  auto pay = [self, multiplier] {
    if (ResultWinScreen* screen = self.Get()) screen->PayUpTo(multiplier);
  };
  auto burstEnded = [self] {
    if (ResultWinScreen* screen = self.Get()) screen->CheckCompletedAnimation();
  };
  ScreensManager& screens = ScreensManager::Instance();
  CurrencyAnimationSpawnInfo spinCoins;
  CurrencyAnimationSpawnInfo killCoins;
  if (_spinImagePoint) spinCoins.SpawnPosition = _spinImagePoint->Position();
  if (_killImagePoint) killCoins.SpawnPosition = _killImagePoint->Position();
  if (UniversalScreen* header = screens.GetUniversalScreen<UniversalScreen>()) {
    header->PlayCurrencyAnimation(UniversalScreen::MainCurrencyType, spinCoins, burstEnded, pay);
    header->PlayCurrencyAnimation(UniversalScreen::MainCurrencyType, killCoins, burstEnded,
                                  nullptr);
  } else {
    // Without the header the coins cannot fly; the run is paid and the game goes on.
    platform::Log::Error("ResultWinScreen: there is no currency header to fly the coins to");
    pay();
    burstEnded();
    burstEnded();
  }
  screens.BlockUi();
}

void ResultWinScreen::CheckCompletedAnimation() {
  if (++_animationCompletedCounter != 2) return;
  _payable = false;  // paid in full: the screen is on its way out
  DelayManager::Instance().ExecuteInTime(_delayToHide, [placement = ScreenName()] {
    AdvertisementManager::Instance().ShowInterstitial(placement);
    ScreensManager::Instance().UnBlockUi();
    LevelsManager::Instance().CreateLevel();
  });
}
