/*
 * Finds a reward type's sprite by a linear scan in which the first match wins, even with a null
 * sprite.
 */
#include "features/reward_popups/reward_ui_settings.h"

const platform::Sprite* RewardUiSettings::GetSprite(const std::string& currencyType) const {
  for (const RewardUiInfo& info : rewardUiInfos) {
    if (info.RewardType == currencyType) return info.RewardSprite;
  }
  return nullptr;
}
