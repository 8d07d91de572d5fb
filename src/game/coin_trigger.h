#pragma once

#include <string>

#include "core/effects/effect_spawner.h"
#include "game/level_trigger.h"

// A coin on the course: entering it pays `_cost` into the main currency, bounces the header's
// counter, plays the pickup effect and sound and removes the coin, so it pays once.
class CoinTrigger : public LevelTrigger {
 public:
  void Trigger() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_cost", &CoinTrigger::_cost)
        .Field("_effectSpawner", &CoinTrigger::_effectSpawner)
        .Field("_destroySoundName", &CoinTrigger::_destroySoundName);
  }

 private:
  int _cost = 1;
  platform::Ref<EffectSpawner> _effectSpawner;
  std::string _destroySoundName;
};
