#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "resources/reward_so.h"

// One kind of daily mission: its key, the text shown, the target range (MinValue up to but
// excluding MaxValue) and the reward paid on claim.
class DailyMissionSettings : public platform::Asset {
 public:
  std::string DailyMissionType;
  std::string DailyMissionTarget;
  int MinValue = 1;
  int MaxValue = 2;
  platform::Ref<Quorvane::ResourcesFramework::RewardSO> Reward;

  template <class F>
  static void Reflect(F& f) {
    f.Field("DailyMissionType", &DailyMissionSettings::DailyMissionType)
        .Field("DailyMissionTarget", &DailyMissionSettings::DailyMissionTarget)
        .Field("MinValue", &DailyMissionSettings::MinValue)
        .Field("MaxValue", &DailyMissionSettings::MaxValue)
        .Field("Reward", &DailyMissionSettings::Reward);
  }
};

// The kinds the framework's examples and the game report.
namespace DailyMissionType {
inline constexpr const char* ExampleMission1 = "Example/Mission1";
inline constexpr const char* ExampleMission2 = "Example/Mission2";
inline constexpr const char* ExampleMission3 = "Example/Mission3";
inline constexpr const char* LevelsWon = "Game/LevelsWon";
inline constexpr const char* AirSpins = "Game/AirSpins";
inline constexpr const char* Kills = "Game/Kills";
inline constexpr const char* CoinsCollected = "Game/CoinsCollected";
inline constexpr const char* PropsBroken = "Game/PropsBroken";
}  // namespace DailyMissionType
