#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/currency_update_data.h"
#include "ui/framework/screen_base.h"
#include "ui/game/custom_currency_animate_info.h"
#include "ui/widgets/currency_animation_spawn_info.h"
#include "ui/widgets/i_currency_flight_screen.h"

// The currency header, the universal screen shown together with the screens listed for it.
// It shows the main currency balance, counts up to a new balance, and is the entry point for
// flying coins into a counter and for bouncing it. Each currency is a record found by its type
// ("Main"); a type without a record is logged, and a coin flight asked for it reports its coins
// as landed at once so that callers waiting for them go on.
class UniversalScreen : public ScreenBase, public ICurrencyFlightScreen {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* MainCurrencyType = "Main";

  // Follows the main balance while shown; shows it at once, without counting.
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  // Flies coins of `type` with that currency's own settings, its own given settings, or on a
  // given controller. `firstCollideCallback` runs when the first coin lands, `animationCallback`
  // when the last one does.
  void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo,
                             Callback animationCallback, Callback firstCollideCallback) override;
  void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo,
                             const CurrencyAnimationSettings& settings, Callback animationCallback,
                             Callback firstCollideCallback);
  void PlayCurrencyAnimation(const CurrencyAnimationSpawnInfo& spawnInfo,
                             const CurrencyAnimationSettings& settings,
                             ::CurrencyAnimationController& controller, Callback animationCallback,
                             Callback firstCollideCallback);
  void BounceCurrency(const std::string& type);
  // Shows the main currency balance on the counter of `type`.
  void RefreshCurrencyCount(const std::string& type, bool isAnimate);
  // Shows `newCount` on the counter of `type`: at once, or counting from the number shown over
  // durationOfAccrual seconds (a count already running goes on alongside).
  void RefreshCurrencyCount(const std::string& type, int newCount, bool isAnimate);
  void SetCurrencyText(platform::Text& text, int amount);

  // The number the text shows now (0 before anything was written to it).
  int ShownCount(const platform::Text& text) const;

  template <class F>
  static void Reflect(F& f) {
    ScreenBase::Reflect(f);
    f.Field("durationOfAccrual", &UniversalScreen::durationOfAccrual)
        .Field("currencyAnimateInfos", &UniversalScreen::currencyAnimateInfos);
  }

 private:
  // The first record of that type; none, logged, when there is none.
  const CustomCurrencyAnimateInfo* FindInfo(const std::string& type) const;
  void OnBalanceChanged(Quorvane::ResourcesFramework::CurrencyUpdateData data);

  float durationOfAccrual = 0.5f;
  std::vector<CustomCurrencyAnimateInfo> currencyAnimateInfos;
  std::unordered_map<const platform::Text*, int> currentCurrenciesCount;
};
