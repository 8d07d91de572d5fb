/*
 * Collects one message for an empty list or one for each unset entry, naming its zero-based index;
 * an empty result means no problem was found.
 */
#include "features/progress/progress_rewards_so.h"

std::vector<std::string> ProgressRewardsSO::Problems() const {
  std::vector<std::string> problems;
  if (rewards.empty()) problems.push_back("rewards: a progress needs at least one step");
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (!rewards[i]) problems.push_back("rewards[" + std::to_string(i) + "]: no reward");
  }
  return problems;
}
