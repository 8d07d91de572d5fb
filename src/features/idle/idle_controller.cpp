/*
 * Runs the idle upgrade cards and the passive income collected through a popup. InitCards builds
 * the cards from the settings, and UpdateCards works out each one's state and price and sends them
 * to listeners. A tap comes back through OnTryBuyCard, which raises the level by purchase or
 * rewarded ad and refreshes the cards. CheckIdlePopup works out the income since the last
 * collection and keeps it in currentIncome until CollectMoneys pays it and restarts the clock.
 */
#include "features/idle/idle_controller.h"

#include <algorithm>
#include <chrono>

#include "audio/sound_manager.h"
#include "features/idle/idle_pop_up.h"
#include "monetization/advertisement_manager.h"
#include "platform/calendar/wall_clock.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "ui/framework/screens_manager.h"

namespace {

platform::DateTime Now() {
  return platform::WallClock::Current().Now();
}

}  // namespace

// Copies the settings only. The player data, cards and pending income stay with the original, and
// the copy builds its own when initialized.
IdleController::IdleController(const IdleController& other)
    : DataSaverBase(other),
      gameData(other.gameData),
      timeBetweenFreeCards(other.timeBetweenFreeCards) {}

IdleController::~IdleController() = default;

void IdleController::Initialize() {
  DataSaverBase::Initialize();
  // The cards must exist before UpdateCards can fill them in.
  InitCards();
  UpdateCards();
}

void IdleController::LoadData() {
  playerData = std::make_unique<IdlePlayerData>();
  ForgetFutureIncomeTime();
}

void IdleController::SaveData() {
  if (playerData) playerData->SaveData();
}

// Needs loaded player data. With a saved time of 18:00 and a clock showing 12:00, income would
// stay at zero until after 18:00; moving the time to 12:00 lets it grow from now. This does not
// call SaveData itself.
void IdleController::ForgetFutureIncomeTime() {
  const platform::DateTime now = Now();
  if (playerData->lastReceivePassiveIncomeTime <= now) return;
  platform::Log::Warning("IdleController: the saved income time " +
                         playerData->lastReceivePassiveIncomeTime.ToIsoString() +
                         " is later than now; income counts from now");
  playerData->lastReceivePassiveIncomeTime = now;
}

void IdleController::InitCards() {
  idleCards.clear();
  if (!gameData) {
    platform::Log::Error("IdleController: no idle settings (gameData); there are no cards");
    return;
  }
  const auto& configs = gameData->idleCardConfigs;
  // Sized up front because a config's positionIndex, not its order in the list, chooses the slot.
  // A config left out leaves an empty card in the list, and of two with the same position the
  // later one wins.
  idleCards.resize(configs.size());
  for (const IdleCardConfig& config : configs) {
    if (config.positionIndex < 0 || config.positionIndex >= static_cast<int>(configs.size())) {
      platform::Log::Error("IdleController: card " + config.idleType + " has position " +
                           std::to_string(config.positionIndex) + ", outside 0 to " +
                           std::to_string(configs.size() - 1) + "; it is left out");
      continue;
    }
    IdleCardStaticData& data = idleCards[config.positionIndex].staticData;
    data = {config.idleType, config.cardBackground,   config.disabledCardBackground,
            config.cardIcon, config.disabledCardIcon, config.name};
  }
  // Subscribed once the list has its final size. UpdateCards and the handlers use pointers and
  // references into it, so it must not be resized while they run.
  for (IdleCard& card : idleCards) card.TryBuyCardEvent.Add(this, &IdleController::OnTryBuyCard);
}

void IdleController::UpdateCards() {
  if (!gameData || !playerData) return;
  std::vector<IdleCard*> locked;
  for (IdleCard& card : idleCards) {
    const IdleCardConfig* config = gameData->GetIdleConfig(card.staticData.type);
    if (!config) continue;
    const int level = playerData->GetIdleLevel(card.staticData.type);
    if (config->IsMaxLevel(level)) {
      card.dynamicData.Set(IdleCardStates::LockedMax, level, 0);
      continue;
    }
    // The price grows linearly with the level owned: a start of 100 and a change of 50 make 200 at
    // level 2.
    const int price = config->startPrice + level * config->priceChangeValue;
    const bool affordable = IsEnoughMoneyToUnlock(*config, level + 1);
    card.dynamicData.Set(affordable ? IdleCardStates::Unlocked : IdleCardStates::Locked, level,
                         price);
    if (!affordable) locked.push_back(&card);
  }
  const auto sinceFree = std::chrono::duration<double>(Now() - lastOpenByAdsDate).count();
  AdvertisementImplemantationBase* ads = AdvertisementManager::Instance().CurrentAdvertisement();
  // A free card needs a card the player cannot afford, enough seconds since the last free one and
  // a video ready to play.
  if (!locked.empty() && sinceFree > timeBetweenFreeCards && ads && ads->IsVideoReady()) {
    // Relies on the upper bound being exclusive: three locked cards give 0 to 2. Each refresh sets
    // the states anew and draws again, so the offer can move to another card.
    locked[platform::Random::Range(0, static_cast<int>(locked.size()))]->dynamicData.state =
        IdleCardStates::ADS;
  }
  // Sent last, so listeners see the final states, the free card included.
  UpdateCardsEvent.Invoke(idleCards);
}

void IdleController::OnTryBuyCard(IdleCard& card) {
  if (!gameData || !playerData) return;
  const IdleCardConfig* config = gameData->GetIdleConfig(card.staticData.type);
  if (!config) return;
  switch (card.dynamicData.state) {
    case IdleCardStates::Unlocked: {
      const int level = playerData->GetIdleLevel(card.staticData.type);
      // Worked out before CardAddLevel, which raises the level and with it the price of the next
      // purchase.
      const int price = config->startPrice + level * config->priceChangeValue;
      CardAddLevel(card);
      BuyCard(price);
      break;
    }
    case IdleCardStates::ADS: {
      // The ad ends later, when the controller may be gone or its cards rebuilt. So the callback
      // holds a reference it can test and the card's type, not the card itself.
      platform::Ref<IdleController> self(this);
      const std::string type = card.staticData.type;
      AdvertisementManager::Instance().ShowVideo(
          [self, type](bool success) {
            IdleController* controller = self.Get();
            if (!success || !controller) return;
            // Set before CardAddLevel, whose refresh reads it; otherwise another free card could
            // be offered straight away.
            controller->lastOpenByAdsDate = Now();
            for (IdleCard& c : controller->idleCards) {
              if (c.staticData.type == type) {
                controller->CardAddLevel(c);
                break;
              }
            }
          },
          "");
      break;
    }
    default:
      break;
  }
}

void IdleController::CardAddLevel(IdleCard& card) {
  if (gameData && !gameData->levelUpCardSound.empty()) {
    MonetizationFramework::SoundManager::SoundManager::Instance().PlaySxf(
        gameData->levelUpCardSound);
  }
  playerData->IncreaseLevel(card.staticData.type);
  // Income starts with the first level, so the clock starts here and time before the purchase
  // earns nothing. Later levels leave it running.
  if (card.staticData.type == IdleTypes::IdleMoneys &&
      playerData->GetIdleLevel(card.staticData.type) == 1) {
    playerData->lastReceivePassiveIncomeTime = Now();
  }
  UpdateCards();
}

// Pays nothing under 3 minutes, one share from 3 to 59 minutes, then one share per full hour up to
// 24. With a share of 5, 45 minutes pay 5, 2 hours 59 minutes pay 10 and 30 hours pay 120.
int IdleController::CalculatePassiveIncome(int moneyIdleLevel) {
  if (moneyIdleLevel <= 0 || !gameData || !playerData) return 0;
  // The fraction is dropped before multiplying, so 2.7 counts as 2 for each hour.
  const int m = static_cast<int>(
      gameData->GetIdleLevelInfo(IdleTypes::IdleMoneys, moneyIdleLevel).modificator);
  const auto elapsed = Now() - playerData->lastReceivePassiveIncomeTime;
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(elapsed).count();
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(elapsed).count();
  if (minutes >= 3 && minutes <= 59) return m;
  if (hours >= 1) return m * static_cast<int>(std::min<int64_t>(hours, 24));
  return 0;
}

void IdleController::CheckIdlePopup() {
  if (!playerData) return;
  const int level = playerData->GetIdleLevel(IdleTypes::IdleMoneys);
  if (level == 0) return;
  // Has to precede the calculation, which reads the time corrected here.
  ForgetFutureIncomeTime();
  currentIncome = CalculatePassiveIncome(level);
  if (currentIncome == 0) return;
  IdlePopUp* popup = ScreensManager::Instance().ShowPopup<IdlePopUp>();
  if (!popup) return;
  idlePopUp = popup;
  popup->SetPopUp(currentIncome);
  // The popup is reused between shows: one subscription each, however often it is shown.
  popup->CollectEvent.Remove(this, &IdleController::OnCollect);
  popup->CollectIncreaseEvent.Remove(this, &IdleController::OnCollectIncrease);
  popup->CollectEvent.Add(this, &IdleController::OnCollect);
  popup->CollectIncreaseEvent.Add(this, &IdleController::OnCollectIncrease);
}

IdlePopUp* IdleController::ShownPopUp() const {
  return idlePopUp.Get();
}

void IdleController::OnCollect() {
  CollectMoneys(1);
}

void IdleController::OnCollectIncrease() {
  platform::Ref<IdleController> self(this);
  // The income stays pending while the ad runs. If the ad fails nothing is paid or cleared, and a
  // plain collect still works.
  AdvertisementManager::Instance().ShowVideo(
      [self](bool success) {
        if (IdleController* controller = self.Get(); controller && success) {
          controller->CollectMoneys(kRewardedCollectMultiplier);
        }
      },
      "");
}

void IdleController::CollectMoneys(int multiplier) {
  // A second collect of the same income (a rewarded ad that ends after the popup was
  // collected plainly) pays nothing.
  if (currentIncome == 0) return;
  // The clock restarts at collection, not when the popup opened, so time spent with the popup open
  // earns nothing.
  playerData->lastReceivePassiveIncomeTime = Now();
  const int income = currentIncome;
  // Cleared before the payout, so a collect triggered during it finds nothing left to pay.
  currentIncome = 0;
  CollectIdleMoney(income * kIncomePayoutFactor * multiplier);
}

// Only closes the popup: it pays nothing and leaves the pending income as it is.
void IdleController::HideIdlePopup() {
  if (IdlePopUp* popup = idlePopUp.Get()) ScreensManager::Instance().HidePopup(popup, nullptr);
}
