#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "features/daily_missions/daily_mission_manager.h"
#include "features/daily_missions/register_daily_missions_types.h"
#include "platform/calendar/wall_clock.h"
#include "platform/math/random.h"
#include "platform/register_engine_types.h"
#include "resources/register_resources_types.h"
#include "support/platform/engine_test.h"

namespace fs = std::filesystem;

namespace {

class DailyMissionsTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTypes({platform::RegisterEngineTypes, RegisterResourcesTypes,
                   RegisterDailyMissionsTypes});
  }

  DailyMissionsTest() {
    platform::Random::InitState(7);
    // Kinds A to E; A's target range is 5 to 10, B's is 7 to 7.
    std::string list;
    for (std::string kind : {"A", "B", "C", "D", "E"}) {
      int min = kind == "A" ? 5 : 7, max = kind == "A" ? 10 : kind == "B" ? 7 : 12;
      Write("Settings/M/" + kind + ".json",
            R"({"type": "DailyMissionSettings", "fields": {"DailyMissionType": ")" + kind +
                R"(", "DailyMissionTarget": "do )" + kind + R"(", "MinValue": )" +
                std::to_string(min) + R"(, "MaxValue": )" + std::to_string(max) + "}}");
      list += std::string(list.empty() ? "" : ", ") + R"({"asset": "Settings/M/)" + kind + R"("})";
    }
    Write("Prefabs/DailyMissionManager.json",
          R"({"name": "DailyMissionManager", "components": [{"type": "DailyMissionManager",
              "fields": {"dailyMissionsCount": 3, "availableMissionsSettings": [)" + list + "]}}]}");
  }

  void Write(const std::string& path, const std::string& text) {
    fs::path file = folder.path / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // Starts the manager at `now` as a new app start would.
  DailyMissionManager& StartAt(const char* now) {
    if (DailyMissionManager* running = DailyMissionManager::Existing()) {
      engine.GetScene().DestroyImmediate(running->gameObject());
    }
    platform::WallClock::Current().SetNow(*platform::DateTime::ParseIso(now));
    return DailyMissionManager::Instance();
  }

  static std::map<std::string, std::string> State(const DailyMissionManager& manager) {
    std::map<std::string, std::string> state;
    for (const auto& [type, mission] : manager.ActiveMissions()) {
      state[type] = mission->CurrentProgressText() + (mission->IsCompleted() ? " done" : "");
    }
    return state;
  }
};

TEST_F(DailyMissionsTest, TheSetStaysThroughTheDayAndIsDrawnAnewOnAnotherDay) {
  DailyMissionManager& first = StartAt("2027-01-05T10:00:00");
  ASSERT_EQ(first.ActiveMissions().size(), 3u);
  first.AddValueToMission(first.ActiveMissions().begin()->first, 2);
  auto morning = State(first);

  struct Case {
    const char* now;
    bool sameSet;
  };
  for (Case c : {Case{"2027-01-05T23:59:00", true}, Case{"2027-01-05T10:00:00", true},
                 Case{"2027-01-06T00:00:01", false}}) {
    auto state = State(StartAt(c.now));
    EXPECT_EQ(state == morning, c.sameSet) << c.now;
    EXPECT_EQ(state.size(), 3u);
    if (!c.sameSet) {
      for (const auto& [type, progress] : state) EXPECT_EQ(progress.substr(0, 2), "0/") << c.now;
    }
  }
  // A year later on the same date: more than a day has passed.
  auto next = State(StartAt("2027-01-06T12:00:00"));
  StartAt("2027-01-06T12:00:00").AddValueToMission(next.begin()->first, 1);
  next = State(DailyMissionManager::Instance());
  EXPECT_NE(State(StartAt("2028-01-06T12:00:00")), next);
}

TEST_F(DailyMissionsTest, TargetsProgressSkipAndClaim) {
  DailyMissionManager& manager = StartAt("2027-01-05T10:00:00");
  std::set<int> targetsA;
  for (int i = 0; i < 200; ++i) {
    targetsA.insert(manager.ActivateMission("A")->TargetValue());
    EXPECT_EQ(manager.ActivateMission("B")->TargetValue(), 7);
  }
  EXPECT_EQ(targetsA, (std::set<int>{5, 6, 7, 8, 9}));
  manager.ReloadMissions();

  int completions = 0;
  manager.OnAnyMissionCompleted.Add([&] { ++completions; });
  DailyMissionBase& mission = *manager.ActiveMissions().begin()->second;
  int target = mission.TargetValue();
  mission.SetCurrentValue(target - 2);
  manager.AddValueToMission(manager.ActiveMissions().begin()->first, 3);
  EXPECT_EQ(mission.CurrentValue(), target + 1);
  EXPECT_TRUE(mission.IsCompleted());
  manager.AddValueToMission(manager.ActiveMissions().begin()->first, 3);
  EXPECT_EQ(mission.CurrentValue(), target + 1) << "a complete mission stops counting";
  EXPECT_EQ(completions, 1);
  manager.AddValueToMission("not active", 5);  // ignored

  DailyMissionBase& skipped = *std::next(manager.ActiveMissions().begin())->second;
  skipped.SkipMission();
  EXPECT_EQ(skipped.CurrentValue(), skipped.TargetValue());
  EXPECT_TRUE(skipped.IsCompleted());
  EXPECT_EQ(completions, 1) << "a skip raises no completion";
  // Read before the restart, which destroys `manager`.
  const auto beforeRestart = State(manager);
  EXPECT_EQ(State(StartAt("2027-01-05T11:00:00")), beforeRestart) << "progress and skip saved";

  DailyMissionManager& restarted = DailyMissionManager::Instance();
  std::vector<DailyMissionBase*> added;
  restarted.OnNewMissionAdded.Add([&](DailyMissionBase* m) { added.push_back(m); });
  for (int claim = 0; claim < 6; ++claim) {
    std::string claimedType = restarted.ActiveMissions().begin()->first;
    auto before = State(restarted);
    restarted.ActiveMissions().begin()->second->ClaimRewardMission();
    auto after = State(restarted);
    EXPECT_EQ(after.size(), 3u);
    EXPECT_FALSE(after.count(claimedType)) << "the claimed kind is not drawn again at once";
  }
  EXPECT_EQ(added.size(), 6u);
  ExpectNoOtherLog();
}

}  // namespace
