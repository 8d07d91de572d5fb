/*
 * Decides whether a daily reward is due, opens the popup for it and pays it. The state is the
 * saved index of the next reward and the time of the last claim, which Initialize must load before
 * the other calls mean anything. StartDailyReward hands the popup its page, and the popup calls
 * RewardClaimed back.
 */
#include "features/daily_rewards/daily_reward_manager.h"

#include "features/daily_rewards/base_daily_reward_screen.h"
#include "features/daily_rewards/daily_reward_screen_info.h"
#include "platform/calendar/wall_clock.h"
#include "platform/log/log.h"
#include "ui/framework/screens_manager.h"
#include "ui/widgets/reward_payout.h"

namespace {

// Compares calendar dates, not elapsed hours: a claim at 23:59 leaves the next reward due two
// minutes later, at 00:01.
bool SameDate(const platform::DateTime& a, const platform::DateTime& b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

}  // namespace

void DailyRewardManager::Initialize() {
  if (gameData) {
    gameData->Initialize();
  } else {
    platform::Log::Error("DailyRewardManager.gameData: no daily rewards list; the feature stays closed");
  }
  playerData.LoadData();
}

bool DailyRewardManager::IsFinished() const {
  return !gameData || playerData.nextToReceiveIndex >= int(gameData->Rewards().size());
}

void DailyRewardManager::ClampFutureClaim() {
  const platform::DateTime now = platform::WallClock::Current().Now();
  if (playerData.lastReceiveDateTime <= now) return;
  playerData.lastReceiveDateTime = now;
  playerData.SaveData();
}

bool DailyRewardManager::IsReceivedRewardToday() {
  // Must come before the comparison, or a claim dated in the future would differ from today and
  // count as not received.
  ClampFutureClaim();
  return SameDate(playerData.lastReceiveDateTime, platform::WallClock::Current().Now());
}

bool DailyRewardManager::IsRewardDue() {
  return !IsFinished() && !IsReceivedRewardToday();
}

DailyRewardsStack DailyRewardManager::CurrentStack() const {
  if (!gameData) return {};
  return gameData->GetCurrentRewardsStack(playerData.nextToReceiveIndex);
}

void DailyRewardManager::StartDailyReward(bool checkIsReceivedToday) {
  if (checkIsReceivedToday && IsReceivedRewardToday()) return;
  if (IsFinished()) return;
  auto info = std::make_shared<DailyRewardScreenInfo>();
  info->ShouldShowWithAnimation = true;
  info->dailyRewardsStack = CurrentStack();
  info->canClaim = true;
  ScreensManager::Instance().ShowPopup<BaseDailyRewardScreen>(info);
}

void DailyRewardManager::RewardClaimed(platform::Vector3 from) {
  // Tests only that rewards remain. The once-a-day rule is applied earlier, when the popup is
  // opened or filled.
  if (IsFinished()) return;
  Quorvane::ResourcesFramework::RewardSO* reward = gameData->Rewards()[playerData.nextToReceiveIndex];
  // The ladder moves on and is saved before the reward is paid and saved: a crash between the
  // two writes can lose this one reward but never pays it twice.
  playerData.lastReceiveDateTime = platform::WallClock::Current().Now();
  playerData.nextToReceiveIndex += 1;
  playerData.SaveData();
  // An empty entry still uses up its day: the index has moved on, and nothing is paid.
  if (reward) RewardPayout::Pay(*reward, from);
}
