#pragma once

#include <string>

#include "platform/assets/asset.h"

// The game's store pages, where the rate prompt sends the player.
class RateSettings : public platform::Asset {
 public:
  std::string androidAppLink;
  std::string iOSAppLink;

  const std::string& AppLink() const { return androidAppLink; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("androidAppLink", &RateSettings::androidAppLink)
        .Field("iOSAppLink", &RateSettings::iOSAppLink);
  }
};
