#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/ui/sprite.h"
#include "resources/i_checked_data.h"
#include "resources/reward_so.h"

// Three rewards of one tier of the chest room, the first of them the best when one was asked for.
struct ChestRoomRewardsReturnData {
  std::vector<Quorvane::ResourcesFramework::RewardSO*> rewards;
  Quorvane::ResourcesFramework::RewardSO* bestReward = nullptr;
};

// What the chest room pays: base rewards drawn with repetition, and the best reward (a
// preferred one the player can still collect, else one of the fallback list).
class ChestRoomSettings : public platform::Asset, public Quorvane::ResourcesFramework::ICheckedData {
 public:
  using RewardSO = Quorvane::ResourcesFramework::RewardSO;

  RewardSO* GetBestReward() const;
  RewardSO* GetBaseReward() const;
  ChestRoomRewardsReturnData GetRewards(bool getBest) const;
  const platform::Sprite* ClosedElementSprite() const { return closedElementSprite; }

  std::vector<std::string> Problems() const override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("baseRewards", &ChestRoomSettings::baseRewards)
        .Field("firstPriorityBestRewards", &ChestRoomSettings::firstPriorityBestRewards)
        .Field("infinityCollectionBestRewards", &ChestRoomSettings::infinityCollectionBestRewards)
        .Field("closedElementSprite", &ChestRoomSettings::closedElementSprite);
  }

 private:
  std::vector<RewardSO*> baseRewards;
  std::vector<RewardSO*> firstPriorityBestRewards;
  std::vector<RewardSO*> infinityCollectionBestRewards;
  const platform::Sprite* closedElementSprite = nullptr;
};
