#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/ui/sprite.h"

// The picture shown for each type of reward.
struct RewardUiInfo {
  std::string RewardType;
  const platform::Sprite* RewardSprite = nullptr;

  template <class F>
  static void Reflect(F& f) {
    f.Field("RewardType", &RewardUiInfo::RewardType).Field("RewardSprite", &RewardUiInfo::RewardSprite);
  }
};

class RewardUiSettings : public platform::Asset {
 public:
  // The picture of the first entry of `currencyType`; none when no entry has it.
  const platform::Sprite* GetSprite(const std::string& currencyType) const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("rewardUiInfos", &RewardUiSettings::rewardUiInfos);
  }

 private:
  std::vector<RewardUiInfo> rewardUiInfos;
};
