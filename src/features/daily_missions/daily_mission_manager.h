#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_component.h"
#include "features/daily_missions/daily_mission_base.h"
#include "features/daily_missions/daily_mission_settings.h"
#include "platform/events/event.h"
#include "platform/storage/date_time.h"

// The day's missions: `dailyMissionsCount` kinds drawn from the catalogue on the first start of
// each local calendar day, kept with their progress through restarts that day. A claimed
// mission is replaced by a kind that is not active.
class DailyMissionManager : public SingletonComponent<DailyMissionManager> {
 public:
  struct SaveKeys {
    static constexpr const char* LAST_ACTIVE_DAILY_MISSION_DATE = "last_active_daily_mission_date";
    static constexpr const char* LAST_ACTIVE_DAILY_MISSIONS = "last_active_daily_missions";
  };

  DailyMissionManager() = default;
  // A copy (a template instantiated) carries the designer settings, not the active set.
  DailyMissionManager(const DailyMissionManager& other)
      : SingletonComponent(other),
        dailyMissionsCount(other.dailyMissionsCount),
        availableMissionsSettings(other.availableMissionsSettings) {}

  int dailyMissionsCount = 3;
  std::vector<platform::Ref<DailyMissionSettings>> availableMissionsSettings;

  platform::Event<> OnAnyMissionCompleted;
  platform::Event<DailyMissionBase*> OnNewMissionAdded;

  void Initialize() override;

  // Adds progress to the active mission of that kind, if there is one.
  void AddValueToMission(const std::string& type, int additionalValue);
  // Reports progress when the manager runs (game code that must not create it).
  static void Report(const std::string& type, int additionalValue);
  DailyMissionBase* ActivateMission(const std::string& type);
  void StartMissions();
  void LoadMissions();
  void ReloadMissions();
  void ApplySettingsToMissions();
  void SubscribeOnMissions();
  void UnSubscribeFromMission();
  void SaveMissions();
  std::string PrintActiveMissions() const;

  // Kind key -> mission, in key order.
  const std::map<std::string, std::unique_ptr<DailyMissionBase>>& ActiveMissions() const {
    return activeMissions;
  }
  platform::DateTime LastActiveDailyMissionDate() const;
  void SetLastActiveDailyMissionDate(platform::DateTime date);

  template <class F>
  static void Reflect(F& f) {
    f.Field("dailyMissionsCount", &DailyMissionManager::dailyMissionsCount)
        .Field("availableMissionsSettings", &DailyMissionManager::availableMissionsSettings);
  }

 private:
  void ActiveMissionOnRewardClaimed(DailyMissionBase* claimedMission);
  void OnMissionCompleted() { OnAnyMissionCompleted.Invoke(); }
  void OnMissionProgress() { SaveMissions(); }
  const DailyMissionSettings* FindSettings(const std::string& type) const;

  std::map<std::string, std::unique_ptr<DailyMissionBase>> activeMissions;
  // The last claimed mission, kept alive until the claim's delivery has ended.
  std::unique_ptr<DailyMissionBase> claimed_;
};
