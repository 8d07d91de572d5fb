#pragma once

#include "core/singletons/singleton_component.h"
#include "features/rate/rate_settings.h"

// Sends the player to the store page once (or again when forced) and remembers it did. Whether
// the player actually rates is not observed.
class RateManager : public SingletonComponent<RateManager> {
 public:
  static constexpr const char* kIsGameRatedKey = "is_game_rated";

  platform::Ref<RateSettings> rateSettings;

  // Opens the store page unless the game was rated already and `force` is false.
  void TryRateApp(bool force);
  bool IsGameRated() const;
  void SetIsGameRated(bool rated);

  template <class F>
  static void Reflect(F& f) {
    f.Field("rateSettings", &RateManager::rateSettings);
  }
};
