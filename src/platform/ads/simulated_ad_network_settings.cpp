#include "platform/ads/simulated_ad_network_settings.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"

namespace platform {
namespace {

void Fix(const SimulatedAdNetworkSettings& settings, const char* field, float& value, float fixed) {
  const std::string& where = settings.Path().empty() ? settings.Name() : settings.Path();
  Log::Warning(where + ": " + field + " " + std::to_string(value) + " is out of range; using " +
               std::to_string(fixed));
  value = fixed;
}

}  // namespace

void SimulatedAdNetworkSettings::Sanitize() {
  for (auto [field, value] :
       {std::pair{"initializationSeconds", &initializationSeconds},
        std::pair{"minLoadSeconds", &minLoadSeconds}, std::pair{"maxLoadSeconds", &maxLoadSeconds},
        std::pair{"interstitialSeconds", &interstitialSeconds},
        std::pair{"rewardedSeconds", &rewardedSeconds},
        std::pair{"interstitialCloseSeconds", &interstitialCloseSeconds},
        std::pair{"chaos.lateRewardMaxSeconds", &chaos.lateRewardMaxSeconds},
        std::pair{"chaos.lateEventsMaxSeconds", &chaos.lateEventsMaxSeconds}}) {
    if (!(*value >= 0.0f)) Fix(*this, field, *value, 0.0f);
  }
  if (maxLoadSeconds < minLoadSeconds) Fix(*this, "maxLoadSeconds", maxLoadSeconds, minLoadSeconds);
  for (auto [field, rate] : {std::pair{"fillRate", &fillRate},
                             std::pair{"chaos.loadFailureRate", &chaos.loadFailureRate},
                             std::pair{"chaos.displayFailureRate", &chaos.displayFailureRate},
                             std::pair{"chaos.earlyCloseRate", &chaos.earlyCloseRate},
                             std::pair{"chaos.lateRewardRate", &chaos.lateRewardRate},
                             std::pair{"chaos.duplicateEventRate", &chaos.duplicateEventRate},
                             std::pair{"chaos.lateEventsRate", &chaos.lateEventsRate}}) {
    if (!(*rate >= 0.0f && *rate <= 1.0f)) Fix(*this, field, *rate, *rate > 1.0f ? 1.0f : 0.0f);
  }
}

}  // namespace platform
