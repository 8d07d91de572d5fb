#pragma once

#include <string>

#include "core/singletons/scriptable_singleton.h"
#include "platform/ads/ad_types.h"
#include "platform/math/color.h"

// The ad network's designer data: the SDK key and the three ad units. The key lives only in
// this asset; nothing logs, prints or reports it.
class ApplovinSettings : public ScriptableSingleton<ApplovinSettings> {
 public:
  std::string ApplovingSdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  // Empty: no banner is made.
  std::string BannerAdUnitId;
  platform::Color BannerBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  platform::BannerPosition BannerPosition = platform::BannerPosition::BottomCenter;
  // Opens the network's debugger page once it is initialized.
  bool UseDubug = false;
  // How long after a rewarded ad was hidden a reward from the network is still paid.
  float RewardGraceSeconds = 2.0f;

  template <class F>
  static void Reflect(F& f) {
    f.Field("ApplovingSdkKey", &ApplovinSettings::ApplovingSdkKey)
        .Field("InterstitialAdUnitId", &ApplovinSettings::InterstitialAdUnitId)
        .Field("RewardedAdUnitId", &ApplovinSettings::RewardedAdUnitId)
        .Field("BannerAdUnitId", &ApplovinSettings::BannerAdUnitId)
        .Field("BannerBackgroundColor", &ApplovinSettings::BannerBackgroundColor)
        .Field("BannerPosition", &ApplovinSettings::BannerPosition)
        .Field("UseDubug", &ApplovinSettings::UseDubug)
        .Field("RewardGraceSeconds", &ApplovinSettings::RewardGraceSeconds);
  }
};
