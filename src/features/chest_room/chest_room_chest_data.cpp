#include "features/chest_room/chest_room_chest_data.h"

#include <algorithm>

#include "platform/math/random.h"

Quorvane::ResourcesFramework::RewardSO* ChestRoomChestData::GetReward() {
  auto& tier = chestRewards[std::clamp(2 - canUnlockTimes, 0, 2)];
  if (tier.empty()) return nullptr;
  const int pick = platform::Random::Range(0, int(tier.size()));
  Quorvane::ResourcesFramework::RewardSO* reward = tier[pick];
  tier.erase(tier.begin() + pick);
  return reward;
}
