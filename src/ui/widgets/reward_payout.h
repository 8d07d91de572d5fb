#pragma once

#include "platform/math/vector3.h"
#include "resources/reward_so.h"

// Hands a reward to the player from a screen of the framework: the reward is collected and its
// handler saved at once (a crash right after a claim neither loses it nor pays it again); a
// currency reward then flies its coins from `from` (screen pixels) into the currency header, and
// a skin that becomes owned is worn.
namespace RewardPayout {

void Pay(Quorvane::ResourcesFramework::RewardSO& reward, platform::Vector3 from);

}  // namespace RewardPayout
