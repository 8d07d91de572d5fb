#pragma once

#include <string>

#include "monetization/advertisement_manager.h"

// The game's advertisement rules: ads come from the ad network (ApplovinAdvertisement), and
// interstitials are shown only once the player has completed levelsCountToShowAds levels.
// Rewarded videos and banners are not limited.
class SkateAdvertisementManager : public AdvertisementManager {
 public:
  // Installs the network adapter, unless an adapter was installed before (tests do), then
  // starts it.
  void Initialize() override;
  void ShowInterstitial(const std::string& placement) override;

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<AdvertisementManager>().Field(
        "levelsCountToShowAds", &SkateAdvertisementManager::levelsCountToShowAds);
  }

 protected:
  int levelsCountToShowAds = 3;
};
