#include "features/daily_missions/daily_mission_base.h"

void DailyMissionBase::StartMission(int target) {
  currentValue = 0;
  targetValue = target;
  isCompleted = false;
}

void DailyMissionBase::SetCurrentValue(int value) {
  currentValue = value;
  if (value >= targetValue && !isCompleted) {
    isCompleted = true;
    OnCompleted.Invoke();
  }
  OnMissionProgressChanged.Invoke();
}

void DailyMissionBase::AddValue(int value) {
  if (!isCompleted) SetCurrentValue(currentValue + value);
}

void DailyMissionBase::SkipMission() {
  isCompleted = true;
  SetCurrentValue(targetValue);
}

void DailyMissionBase::ClaimRewardMission() {
  if (const DailyMissionSettings* settings = missionSettings.Get()) {
    if (auto* reward = settings->Reward.Get()) reward->Collect();
  }
  OnRewardClaimed.Invoke(this);
}

std::string DailyMissionBase::CurrentProgressText() const {
  return std::to_string(currentValue) + "/" + std::to_string(targetValue);
}

float DailyMissionBase::CurrentProgress() const {
  return targetValue == 0 ? 1.0f : float(currentValue) / float(targetValue);
}

std::string DailyMissionBase::ToString() const {
  const DailyMissionSettings* settings = missionSettings.Get();
  return "Current: " + std::to_string(currentValue) + ". Target: " + std::to_string(targetValue) +
         "\nIsCompleted: " + (isCompleted ? "True" : "False") +
         ". Text: " + (settings ? settings->DailyMissionTarget : std::string());
}
