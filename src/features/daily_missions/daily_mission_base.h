#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "features/daily_missions/daily_mission_settings.h"
#include "platform/events/event.h"

// One active mission: progress towards a target, complete once reached (or skipped).
class DailyMissionBase {
 public:
  platform::Event<> OnCompleted;
  platform::Event<DailyMissionBase*> OnRewardClaimed;
  platform::Event<> OnMissionProgressChanged;

  void StartMission(int target);
  void AddValue(int value);
  // Marks the mission complete without raising OnCompleted, then fills its progress.
  void SkipMission();
  void ClaimRewardMission();
  void ApplySettings(const DailyMissionSettings* settings) { missionSettings = settings; }

  int CurrentValue() const { return currentValue; }
  // Sets the progress; completes the mission when it reaches the target.
  void SetCurrentValue(int value);
  int TargetValue() const { return targetValue; }
  bool IsCompleted() const { return isCompleted; }
  const DailyMissionSettings* MissionSettings() const { return missionSettings.Get(); }
  std::string CurrentProgressText() const;
  float CurrentProgress() const;
  std::string ToString() const;

  // The saved form: current value, target value and completed flag.
  friend void to_json(nlohmann::json& j, const DailyMissionBase& m) {
    j = {{"currentValue", m.currentValue},
         {"targetValue", m.targetValue},
         {"isCompleted", m.isCompleted}};
  }
  friend void from_json(const nlohmann::json& j, DailyMissionBase& m) {
    m.currentValue = j.at("currentValue").get<int>();
    m.targetValue = j.at("targetValue").get<int>();
    m.isCompleted = j.at("isCompleted").get<bool>();
  }

 private:
  int currentValue = 0;
  int targetValue = 0;
  bool isCompleted = false;
  platform::Ref<const DailyMissionSettings> missionSettings;
};
