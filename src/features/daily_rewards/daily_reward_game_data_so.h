#pragma once

#include <string>
#include <vector>

#include "features/daily_rewards/daily_reward_types.h"
#include "platform/assets/asset.h"
#include "resources/i_checked_data.h"

// The ladder of daily rewards, shown in pages of nine.
class DailyRewardGameDataSO : public platform::Asset,
                              public Quorvane::ResourcesFramework::ICheckedData {
 public:
  static constexpr int amountRewardsInStack = 9;

  // Reports a list that does not fill whole pages (the feature still runs with it).
  void Initialize() const;
  // What is wrong with the list, one line each ("rewards: ..."); none when it fills whole pages
  // and every entry is set.
  std::vector<std::string> Problems() const override;

  const std::vector<Quorvane::ResourcesFramework::RewardSO*>& Rewards() const { return rewards; }
  DailyRewardInfoStruct GetRewardForDay(int dayIndex) const;
  // The page holding `currentDayIndex`; a last, shorter page holds only the rewards that exist.
  DailyRewardsStack GetCurrentRewardsStack(int currentDayIndex) const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("rewards", &DailyRewardGameDataSO::rewards);
  }

 private:
  std::vector<Quorvane::ResourcesFramework::RewardSO*> rewards;
};
