#pragma once

#include "features/daily_rewards/daily_reward_types.h"
#include "ui/framework/screen_base_show_info.h"

// What the daily rewards popup shows, and whether its claim button pays.
struct DailyRewardScreenInfo : ScreenBaseShowInfo {
  DailyRewardsStack dailyRewardsStack;
  bool canClaim = true;
};
