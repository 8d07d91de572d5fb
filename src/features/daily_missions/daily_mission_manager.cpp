#include "features/daily_missions/daily_mission_manager.h"

#include <algorithm>

#include "core/utils/list_utills.h"
#include "platform/calendar/wall_clock.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/storage/storage_system.h"

namespace {

platform::SaveLibrary& Library() { return platform::StorageSystem::Get().Library(); }

}  // namespace

void DailyMissionManager::Initialize() {
  SingletonComponent::Initialize();
  StartMissions();
}

platform::DateTime DailyMissionManager::LastActiveDailyMissionDate() const {
  return Library().Load(SaveKeys::LAST_ACTIVE_DAILY_MISSION_DATE, platform::DateTime::Min());
}

void DailyMissionManager::SetLastActiveDailyMissionDate(platform::DateTime date) {
  Library().Save(SaveKeys::LAST_ACTIVE_DAILY_MISSION_DATE, date);
}

void DailyMissionManager::StartMissions() {
  UnSubscribeFromMission();
  platform::DateTime now = platform::WallClock::Current().Now();
  platform::DateTime last = LastActiveDailyMissionDate();
  bool sameDay = now - last <= std::chrono::hours(24) && now.Month() == last.Month() &&
                 now.Day() == last.Day();
  if (sameDay) {
    LoadMissions();
    ApplySettingsToMissions();
  } else {
    SetLastActiveDailyMissionDate(now);
    ReloadMissions();
  }
  UnSubscribeFromMission();
  SubscribeOnMissions();
}

void DailyMissionManager::LoadMissions() {
  auto saved = Library().Load(SaveKeys::LAST_ACTIVE_DAILY_MISSIONS,
                              std::map<std::string, DailyMissionBase>{});
  activeMissions.clear();
  for (auto& [type, mission] : saved) {
    if (!FindSettings(type)) continue;  // a kind no longer in the catalogue
    activeMissions[type] = std::make_unique<DailyMissionBase>(mission);
  }
  if (int(activeMissions.size()) != dailyMissionsCount) ReloadMissions();
}

void DailyMissionManager::ReloadMissions() {
  UnSubscribeFromMission();
  activeMissions.clear();
  std::vector<std::string> types;
  for (const auto& settings : availableMissionsSettings) {
    if (settings) types.push_back(settings->DailyMissionType);
  }
  if (int(types.size()) < dailyMissionsCount) {
    platform::Log::Error("DailyMissionManager: the catalogue holds " + std::to_string(types.size()) +
                         " kinds, fewer than the " + std::to_string(dailyMissionsCount) +
                         " missions of a day; all of them are active");
  }
  ListUtills::Shuffle(types);
  for (int i = 0; i < dailyMissionsCount && i < int(types.size()); ++i) ActivateMission(types[i]);
  SaveMissions();
}

const DailyMissionSettings* DailyMissionManager::FindSettings(const std::string& type) const {
  for (const auto& settings : availableMissionsSettings) {
    if (settings && settings->DailyMissionType == type) return settings.Get();
  }
  return nullptr;
}

DailyMissionBase* DailyMissionManager::ActivateMission(const std::string& type) {
  UnSubscribeFromMission();
  const DailyMissionSettings* settings = FindSettings(type);
  DailyMissionBase* added = nullptr;
  if (!settings) {
    platform::Log::Error("DailyMissionManager: no mission kind " + type + " in the catalogue");
  } else {
    int target = settings->MinValue >= settings->MaxValue
                     ? settings->MinValue
                     : platform::Random::Range(settings->MinValue, settings->MaxValue);
    auto mission = std::make_unique<DailyMissionBase>();
    mission->StartMission(target);
    mission->ApplySettings(settings);
    added = mission.get();
    activeMissions[type] = std::move(mission);
  }
  SubscribeOnMissions();
  return added;
}

void DailyMissionManager::ApplySettingsToMissions() {
  for (auto& [type, mission] : activeMissions) mission->ApplySettings(FindSettings(type));
}

void DailyMissionManager::SubscribeOnMissions() {
  for (auto& [type, mission] : activeMissions) {
    mission->OnCompleted.Add(this, &DailyMissionManager::OnMissionCompleted);
    mission->OnRewardClaimed.Add(this, &DailyMissionManager::ActiveMissionOnRewardClaimed);
    mission->OnMissionProgressChanged.Add(this, &DailyMissionManager::OnMissionProgress);
  }
}

void DailyMissionManager::UnSubscribeFromMission() {
  for (auto& [type, mission] : activeMissions) {
    mission->OnCompleted.Remove(this, &DailyMissionManager::OnMissionCompleted);
    mission->OnRewardClaimed.Remove(this, &DailyMissionManager::ActiveMissionOnRewardClaimed);
    mission->OnMissionProgressChanged.Remove(this, &DailyMissionManager::OnMissionProgress);
  }
}

void DailyMissionManager::SaveMissions() {
  std::map<std::string, DailyMissionBase> saved;
  for (const auto& [type, mission] : activeMissions) saved.emplace(type, *mission);
  Library().Save(SaveKeys::LAST_ACTIVE_DAILY_MISSIONS, saved);
}

void DailyMissionManager::AddValueToMission(const std::string& type, int additionalValue) {
  auto it = activeMissions.find(type);
  if (it != activeMissions.end()) it->second->AddValue(additionalValue);
}

void DailyMissionManager::Report(const std::string& type, int additionalValue) {
  if (DailyMissionManager* manager = Existing()) manager->AddValueToMission(type, additionalValue);
}

void DailyMissionManager::ActiveMissionOnRewardClaimed(DailyMissionBase* claimedMission) {
  std::vector<std::string> candidates;
  for (const auto& settings : availableMissionsSettings) {
    if (settings && !activeMissions.count(settings->DailyMissionType)) {
      candidates.push_back(settings->DailyMissionType);
    }
  }
  UnSubscribeFromMission();
  for (auto it = activeMissions.begin(); it != activeMissions.end(); ++it) {
    if (it->second.get() == claimedMission) {
      claimed_ = std::move(it->second);
      activeMissions.erase(it);
      break;
    }
  }
  SubscribeOnMissions();
  // With every kind active there is nothing to replace the claimed one: the day goes on with
  // one mission fewer.
  if (!candidates.empty()) {
    const std::string& type = candidates[platform::Random::Range(0, int(candidates.size()))];
    if (DailyMissionBase* added = ActivateMission(type)) OnNewMissionAdded.Invoke(added);
  }
  SaveMissions();
}

std::string DailyMissionManager::PrintActiveMissions() const {
  std::string text = "ActiveMissions:\n";
  for (const auto& [type, mission] : activeMissions) {
    text += type + ": " + mission->ToString() + "\n==================\n";
  }
  return text;
}
