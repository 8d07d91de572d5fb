#pragma once

#include <cstdint>
#include <vector>

#include "resources/reward_so.h"

enum class DailyRewardStates : int32_t { Received = 0, CurrentReceive = 1, NotReceived = 2 };

// One reward of the ladder and its place in the whole list (0-based).
struct DailyRewardInfoStruct {
  Quorvane::ResourcesFramework::RewardSO* reward = nullptr;
  int dayIndex = 0;
};

// The page of rewards the popup shows and where in it the reward to claim is.
struct DailyRewardsStack {
  std::vector<DailyRewardInfoStruct> stack;
  int currentRewardIndexInStack = 0;
};
