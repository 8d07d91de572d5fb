#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "resources/i_checked_data.h"
#include "resources/reward_so.h"

// The rewards of a progress widget's steps, in order: one step each.
class ProgressRewardsSO : public platform::Asset,
                          public Quorvane::ResourcesFramework::ICheckedData {
 public:
  // An empty list or an unset entry.
  std::vector<std::string> Problems() const override;
  const std::vector<Quorvane::ResourcesFramework::RewardSO*>& Rewards() const { return rewards; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("rewards", &ProgressRewardsSO::rewards);
  }

 private:
  std::vector<Quorvane::ResourcesFramework::RewardSO*> rewards;
};
