#pragma once

#include <string>

#include "resources/reward_so.h"
#include "ui/framework/screen_base_show_info.h"

// Shows a reward popup with its reward and, when not empty, a header replacing the designed one.
class RewardPopupShowInfo : public ScreenBaseShowInfo {
 public:
  Quorvane::ResourcesFramework::RewardSO* mainReward = nullptr;
  std::string headerText;
};

// The choose-reward popup: mainReward is the special reward (for a rewarded video), this the
// free one.
class RewardPopupChooseRewardInfo : public RewardPopupShowInfo {
 public:
  Quorvane::ResourcesFramework::RewardSO* defaultReward = nullptr;
};
