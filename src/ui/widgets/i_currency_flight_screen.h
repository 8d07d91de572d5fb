#pragma once

#include <functional>
#include <string>

#include "ui/widgets/currency_animation_spawn_info.h"

// A screen that flies coins of a currency into its counter (the currency header): reward
// screens of the framework reach the game's header through it.
class ICurrencyFlightScreen {
 public:
  using Callback = std::function<void()>;
  virtual ~ICurrencyFlightScreen() = default;
  // `firstCollideCallback` runs when the first coin lands, `animationCallback` when the last does.
  virtual void PlayCurrencyAnimation(const std::string& type,
                                     const CurrencyAnimationSpawnInfo& spawnInfo,
                                     Callback animationCallback, Callback firstCollideCallback) = 0;
};
