#pragma once

#include "platform/assets/asset.h"
#include "platform/assets/field_builder.h"

// What an air spin and a kill are worth in the main currency.
class GameSettings : public platform::Asset {
 public:
  int MainCurrencyPerSpin() const { return _mainCurrencyPerSpin; }
  int MainCurrencyPerKill() const { return _mainCurrencyPerKill; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("_mainCurrencyPerSpin", &GameSettings::_mainCurrencyPerSpin,
            platform::FieldRange::AtLeast(0))
        .Field("_mainCurrencyPerKill", &GameSettings::_mainCurrencyPerKill,
               platform::FieldRange::AtLeast(0));
  }

 private:
  int _mainCurrencyPerSpin = 0;
  int _mainCurrencyPerKill = 0;
};
