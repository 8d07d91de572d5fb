#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/idle/idle_card.h"
#include "features/idle/idle_player_data.h"
#include "features/idle/idle_settings.h"
#include "platform/events/event.h"
#include "platform/storage/date_time.h"
#include "resources/data_saver_base.h"

class IdlePopUp;

// The idle cards and their income. Cards are levelled up (bought); the "Moneys" card's level
// gives a passive income per hour away, offered in a popup (IdlePopUp) when the menu shows: a
// plain collect pays 50 x the income, a collect after a rewarded ad three times that. When a
// rewarded ad is loaded and timeBetweenFreeCards seconds have passed since the last free
// upgrade, one card the player cannot afford is offered for a rewarded ad.
//
// Time is the engine's wall clock. A clock that went back before the last collection pays
// nothing and takes nothing, and income counts from the earlier time from then on, so a saved
// time from a clock that ran ahead does not hold income back until that time comes.
//
// Buying and collecting are hooks: the base takes and gives nothing (the game's subclass binds
// them to its currency).
class IdleController : public Quorvane::ResourcesFramework::DataSaverBase<IdleController> {
 public:
  // Income per "Moneys" modificator unit per hour that a collect pays.
  static constexpr int kIncomePayoutFactor = 50;
  static constexpr int kRewardedCollectMultiplier = 3;

  platform::Event<std::vector<IdleCard>&> UpdateCardsEvent;

  IdleController() = default;
  // Copies the designer settings only.
  IdleController(const IdleController& other);
  ~IdleController() override;

  void Initialize() override;
  void SaveData() override;
  void LoadData() override;

  // Offers the passive income in the popup, when there is any.
  virtual void CheckIdlePopup();
  virtual void CardAddLevel(IdleCard& card);
  virtual void BuyCard(int price) { (void)price; }
  virtual void CollectIdleMoney(int money) { (void)money; }
  virtual bool IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) {
    (void)config;
    (void)level;
    return true;
  }
  virtual void HideIdlePopup();
  // Recomputes every card's state and raises UpdateCardsEvent.
  virtual void UpdateCards();

  // The income the "Moneys" card at `moneyIdleLevel` has earned since the last collection.
  int CalculatePassiveIncome(int moneyIdleLevel);
  void CollectMoneys(int multiplier);
  void InitCards();

  std::vector<IdleCard>& Cards() { return idleCards; }
  const IdleSettings* Settings() const { return gameData; }
  IdlePlayerData* PlayerData() const { return playerData.get(); }
  int CurrentIncome() const { return currentIncome; }
  IdlePopUp* ShownPopUp() const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("gameData", &IdleController::gameData)
        .Field("timeBetweenFreeCards", &IdleController::timeBetweenFreeCards);
  }

 protected:
  void OnTryBuyCard(IdleCard& card);
  void OnCollect();
  void OnCollectIncrease();
  // Takes a saved time later than now back to now (see the class comment).
  void ForgetFutureIncomeTime();

  const IdleSettings* gameData = nullptr;
  std::unique_ptr<IdlePlayerData> playerData;
  std::vector<IdleCard> idleCards;
  float timeBetweenFreeCards = 30.0f;
  platform::Ref<IdlePopUp> idlePopUp;
  int currentIncome = 0;
  platform::DateTime lastOpenByAdsDate = platform::DateTime::Min();
};
