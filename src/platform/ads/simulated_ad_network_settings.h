#pragma once

#include <string>
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/assets/asset.h"
#include "platform/assets/enum_names.h"
#include "platform/assets/field_builder.h"

namespace platform {

// In which order a watched rewarded ad reports its reward and its closing. Real networks do
// both, so the simulated one can be told to alternate or pick at random.
enum class SimulatedRewardOrder {
  RewardThenHide = 0,
  HideThenReward = 1,
  Alternate = 2,
  Random = 3
};

template <>
struct EnumNames<SimulatedRewardOrder> {
  static constexpr EnumName<SimulatedRewardOrder> kNames[] = {
      {"RewardThenHide", SimulatedRewardOrder::RewardThenHide},
      {"HideThenReward", SimulatedRewardOrder::HideThenReward},
      {"Alternate", SimulatedRewardOrder::Alternate},
      {"Random", SimulatedRewardOrder::Random}};
};

// When a full-screen ad closes without the player pressing its close button.
enum class SimulatedAdAutoClose { WhenHeadless = 0, Always = 1, Never = 2 };

template <>
struct EnumNames<SimulatedAdAutoClose> {
  static constexpr EnumName<SimulatedAdAutoClose> kNames[] = {
      {"WhenHeadless", SimulatedAdAutoClose::WhenHeadless},
      {"Always", SimulatedAdAutoClose::Always},
      {"Never", SimulatedAdAutoClose::Never}};
};

// Designer data of the desktop simulated ad network ("Settings/SimulatedAdNetworkSettings").
// Times are real seconds.
class SimulatedAdNetworkSettings : public Asset {
 public:
  static constexpr const char* kPath = "Settings/SimulatedAdNetworkSettings";

  // An ad unit the network serves. With no units listed, every non-empty id is served in
  // whatever format it is asked for.
  struct AdUnit {
    std::string id;
    AdFormat format = AdFormat::Interstitial;

    template <class F>
    static void Reflect(F& f) {
      f.Field("id", &AdUnit::id).Field("format", &AdUnit::format);
    }
  };

  // How real networks misbehave, each drawn from platform::Random when enabled. Rates are
  // chances from 0 to 1 per load or per show; with chaos on, a watched rewarded ad reports its
  // reward and its hiding in a random order whatever rewardOrder says.
  struct Chaos {
    bool enabled = false;
    // A load fails with a network error although the fill would have brought an ad.
    float loadFailureRate = 0.15f;
    // A show fails to display.
    float displayFailureRate = 0.1f;
    // The player closes a rewarded ad before its end (no reward).
    float earlyCloseRate = 0.1f;
    // The reward comes a random time of up to lateRewardMaxSeconds after the hiding.
    float lateRewardRate = 0.25f;
    float lateRewardMaxSeconds = 1.5f;
    // Every end event of a show (display failure, hiding, reward) is raised twice.
    float duplicateEventRate = 0.1f;
    // The end events come a random time of up to lateEventsMaxSeconds after the ad left the
    // screen, when the screen that asked for it may be gone.
    float lateEventsRate = 0.1f;
    float lateEventsMaxSeconds = 3.0f;

    template <class F>
    static void Reflect(F& f) {
      f.Field("enabled", &Chaos::enabled)
          .Field("loadFailureRate", &Chaos::loadFailureRate)
          .Field("displayFailureRate", &Chaos::displayFailureRate)
          .Field("earlyCloseRate", &Chaos::earlyCloseRate)
          .Field("lateRewardRate", &Chaos::lateRewardRate)
          .Field("lateRewardMaxSeconds", &Chaos::lateRewardMaxSeconds)
          .Field("duplicateEventRate", &Chaos::duplicateEventRate)
          .Field("lateEventsRate", &Chaos::lateEventsRate)
          .Field("lateEventsMaxSeconds", &Chaos::lateEventsMaxSeconds);
    }
  };

  float initializationSeconds = 0.5f;
  // Each load takes a random time between the two.
  float minLoadSeconds = 1.0f;
  float maxLoadSeconds = 3.0f;
  // Chance that a load brings an ad, 0 to 1.
  float fillRate = 0.9f;
  // How long a shown ad runs; a rewarded one grants its reward when it has run to the end.
  float interstitialSeconds = 5.0f;
  float rewardedSeconds = 10.0f;
  // An interstitial's close button appears after this long (a rewarded ad's at its end).
  float interstitialCloseSeconds = 3.0f;
  SimulatedRewardOrder rewardOrder = SimulatedRewardOrder::Alternate;
  SimulatedAdAutoClose autoClose = SimulatedAdAutoClose::WhenHeadless;
  std::vector<AdUnit> adUnits;
  Chaos chaos;

  template <class F>
  static void Reflect(F& f) {
    f.Field("initializationSeconds", &SimulatedAdNetworkSettings::initializationSeconds)
        .Field("minLoadSeconds", &SimulatedAdNetworkSettings::minLoadSeconds)
        .Field("maxLoadSeconds", &SimulatedAdNetworkSettings::maxLoadSeconds)
        .Field("fillRate", &SimulatedAdNetworkSettings::fillRate, FieldRange::Between(0, 1))
        .Field("interstitialSeconds", &SimulatedAdNetworkSettings::interstitialSeconds)
        .Field("rewardedSeconds", &SimulatedAdNetworkSettings::rewardedSeconds,
               FieldRange::Between(0, 3600))
        .Field("interstitialCloseSeconds", &SimulatedAdNetworkSettings::interstitialCloseSeconds,
               FieldRange::Between(0, 3600))
        .Field("rewardOrder", &SimulatedAdNetworkSettings::rewardOrder)
        .Field("autoClose", &SimulatedAdNetworkSettings::autoClose)
        .Field("adUnits", &SimulatedAdNetworkSettings::adUnits)
        .Field("chaos", &SimulatedAdNetworkSettings::chaos);
  }

  // Brings values out of range back into it, with a warning naming the asset and the field
  // for each: negative times become 0, the fill rate is clamped to [0, 1], and a maximum load
  // time below the minimum becomes the minimum; chaos rates are clamped to [0, 1] and its
  // times made non-negative.
  void Sanitize();
};

}  // namespace platform
