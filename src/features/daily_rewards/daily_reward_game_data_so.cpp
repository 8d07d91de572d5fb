/*
 * Checks the list of daily rewards and cuts it into pages of nine. Problems collects the faults as
 * text, Initialize logs them, and the page lookup builds its entries through GetRewardForDay.
 */
#include "features/daily_rewards/daily_reward_game_data_so.h"

#include "platform/log/log.h"

void DailyRewardGameDataSO::Initialize() const {
  for (const std::string& problem : Problems()) platform::Log::Error(Path() + ": " + problem);
}

std::vector<std::string> DailyRewardGameDataSO::Problems() const {
  std::vector<std::string> problems;
  const int count = int(rewards.size());
  if (count <= amountRewardsInStack - 1) {
    problems.push_back("rewards: amount of rewards is less than 9");
  }
  // An empty list passes this test, as 0 % 9 is 0, and is caught by the one above. Five rewards
  // fail both.
  if (count % amountRewardsInStack != 0) {
    problems.push_back("rewards: amount of rewards must be a multiple of 9");
  }
  for (int i = 0; i < count; ++i) {
    if (!rewards[i]) problems.push_back("rewards[" + std::to_string(i) + "]: no reward");
  }
  return problems;
}

DailyRewardInfoStruct DailyRewardGameDataSO::GetRewardForDay(int dayIndex) const {
  // A day outside the list keeps its index but has a null reward, which callers must check for.
  if (dayIndex < 0 || dayIndex >= int(rewards.size())) return {nullptr, dayIndex};
  return {rewards[dayIndex], dayIndex};
}

DailyRewardsStack DailyRewardGameDataSO::GetCurrentRewardsStack(int currentDayIndex) const {
  DailyRewardsStack page;
  // Integer division rounds down to the page's first day: day 13 gives 13 / 9 * 9 = 9, so its
  // index in the page is 4.
  const int start = currentDayIndex / amountRewardsInStack * amountRewardsInStack;
  for (int i = start; i < start + amountRewardsInStack && i < int(rewards.size()); ++i) {
    page.stack.push_back(GetRewardForDay(i));
  }
  page.currentRewardIndexInStack = currentDayIndex - start;
  return page;
}
