#pragma once

#include "features/idle/idle_controller.h"
#include "resources/currency_update_data.h"

// The game's idle rules: cards are bought with the main currency and pay into it (the coins
// fly from the popup into the currency header), and the cards' states follow the balance.
class SkateIdleController : public IdleController {
 public:
  ~SkateIdleController() override;
  // The base initialization, then the cards follow every change of the main balance.
  void Initialize() override;
  void BuyCard(int price) override;
  // Hides the popup, then flies the coins; the money is added when the first coin lands.
  void CollectIdleMoney(int money) override;
  bool IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) override;

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<IdleController>();
  }

 private:
  void OnBalanceChanged(Quorvane::ResourcesFramework::CurrencyUpdateData data);

  bool subscribed_ = false;
};
