#pragma once

#include <memory>

#include "core/singletons/singleton_component.h"
#include "features/daily_rewards/daily_reward_game_data_so.h"
#include "features/daily_rewards/daily_reward_player_data.h"

// The ladder of daily rewards: one claim per calendar day pays the next reward of the list;
// missed days cost nothing, and the feature goes quiet once the list is used up.
//
// Days are local calendar dates of the wall clock. A clock set back behind the last claim does
// not pay again: that claim is moved back to the present moment, so the next reward is due on
// the following calendar day (not whenever the clock reaches the old date again).
class DailyRewardManager : public SingletonComponent<DailyRewardManager> {
 public:
  void Initialize() override;

  // Opens the popup when a reward is due (with the check) or whenever rewards remain (without).
  void StartDailyReward(bool checkIsReceivedToday);
  // Pays the due reward, moves to the next and saves at once; nothing once the list is used up.
  // The reward is also handed to the player's screens (coins fly from `from`, screen pixels).
  virtual void RewardClaimed(platform::Vector3 from = {});
  bool IsReceivedRewardToday();
  // True when rewards remain and none was received today.
  bool IsRewardDue();
  bool IsFinished() const;
  void SaveData() const { playerData.SaveData(); }

  // The page the popup shows now.
  DailyRewardsStack CurrentStack() const;
  const DailyRewardPlayerData& PlayerData() const { return playerData; }
  const DailyRewardGameDataSO* GameData() const { return gameData; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("gameData", &DailyRewardManager::gameData);
  }

 private:
  // A last claim later than now (the clock was set back) moves to now, and is saved.
  void ClampFutureClaim();

  const DailyRewardGameDataSO* gameData = nullptr;
  DailyRewardPlayerData playerData;
};
