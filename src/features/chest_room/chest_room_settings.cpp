#include "features/chest_room/chest_room_settings.h"

#include "platform/math/random.h"

using Quorvane::ResourcesFramework::RewardSO;

RewardSO* ChestRoomSettings::GetBestReward() const {
  std::vector<RewardSO*> candidates;
  for (RewardSO* reward : firstPriorityBestRewards) {
    if (reward && reward->CanCollect()) candidates.push_back(reward);
  }
  if (candidates.empty()) candidates = infinityCollectionBestRewards;
  if (candidates.empty()) return nullptr;
  return candidates[platform::Random::Range(0, int(candidates.size()))];
}

RewardSO* ChestRoomSettings::GetBaseReward() const {
  if (baseRewards.empty()) return nullptr;
  return baseRewards[platform::Random::Range(0, int(baseRewards.size()))];
}

ChestRoomRewardsReturnData ChestRoomSettings::GetRewards(bool getBest) const {
  ChestRoomRewardsReturnData tier;
  for (int pick = 0; pick < 3; ++pick) {
    RewardSO* reward = getBest && pick == 0 ? GetBestReward() : GetBaseReward();
    if (getBest && pick == 0) tier.bestReward = reward;
    tier.rewards.push_back(reward);
  }
  return tier;
}

std::vector<std::string> ChestRoomSettings::Problems() const {
  std::vector<std::string> problems;
  if (baseRewards.empty()) problems.push_back("baseRewards: the chest room needs at least one base reward");
  if (infinityCollectionBestRewards.empty()) {
    problems.push_back("infinityCollectionBestRewards: the chest room needs at least one fallback best reward");
  }
  auto unset = [&](const std::vector<RewardSO*>& list, const char* field) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) problems.push_back(std::string(field) + "[" + std::to_string(i) + "]: no reward");
    }
  };
  unset(baseRewards, "baseRewards");
  unset(firstPriorityBestRewards, "firstPriorityBestRewards");
  unset(infinityCollectionBestRewards, "infinityCollectionBestRewards");
  return problems;
}
