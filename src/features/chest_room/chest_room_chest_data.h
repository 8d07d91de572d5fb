#pragma once

#include <array>
#include <vector>

#include "resources/reward_so.h"

// One visit of the chest room: keys left, refills left and the three tiers still to draw.
struct ChestRoomChestData {
  int baseSlots = 3;
  int canUnlockTimes = 2;
  std::array<std::vector<Quorvane::ResourcesFramework::RewardSO*>, 3> chestRewards;
  Quorvane::ResourcesFramework::RewardSO* bestReward = nullptr;

  // Three more keys while refills remain.
  bool AddSlots() {
    if (canUnlockTimes <= 0) return false;
    baseSlots += 3;
    canUnlockTimes -= 1;
    return true;
  }
  // Draws one of the current tier's remaining rewards at random and removes it: tier 1 before
  // any refill, tier 2 after one, tier 3 after two. None when the tier is empty.
  Quorvane::ResourcesFramework::RewardSO* GetReward();
};
