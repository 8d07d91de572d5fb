#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/levels_settings.h"
#include "game/statistics_manager.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/save_library.h"
#include "platform/storage/storage_system.h"
#include "support/platform/numbered.h"
#include "support/platform/test_save_folder.h"

namespace {

class LevelChoiceTest : public ::testing::Test {
 protected:
  LevelChoiceTest() { platform::StorageSystem::SetFolder(folder.path); }

  LevelsSettings MakeSettings(int tutorials, int regular) {
    std::vector<LevelInfo> t, r;
    for (int i = 0; i < tutorials; ++i) {
      t.push_back({platform::Resources::CreateTemplate(Numbered("T", i),
                                                       Numbered("Tutorial", i))});
    }
    for (int i = 0; i < regular; ++i) {
      r.push_back({platform::Resources::CreateTemplate(Numbered("L", i),
                                                       Numbered("Level", i))});
    }
    LevelsSettings s;
    s.SetLevels(std::move(t), std::move(r));
    return s;
  }

  TestSaveFolder folder;
  platform::Engine engine;
};

}  // namespace

TEST_F(LevelChoiceTest, CountersPickTutorialsOnceThenRegularLevelsInALoop) {
  LevelsSettings settings = MakeSettings(3, 5);
  const char* expected[22] = {"Tutorial0", "Tutorial1", "Tutorial2", "Level0", "Level1", "Level2",
                              "Level3",    "Level4",    "Level0",    "Level1", "Level2", "Level3",
                              "Level4",    "Level0",    "Level1",    "Level2", "Level3", "Level4",
                              "Level0",    "Level1",    "Level2",    "Level3"};
  for (int counter = 0; counter <= 21; ++counter) {
    EXPECT_EQ(settings.GetLevel(counter).Name(), expected[counter]) << "counter " << counter;
  }
}

TEST_F(LevelChoiceTest, AFreshSaveStartsAtTheFirstTutorialLevel) {
  LevelsSettings settings = MakeSettings(3, 5);
  EXPECT_EQ(StatisticsManager::Instance().CompletedLevelsCount(), 0);
  EXPECT_EQ(settings.GetCurrentLevel().Name(), "Tutorial0");
  StatisticsManager::Instance().SetCompletedLevelsCount(4);
  EXPECT_EQ(settings.GetCurrentLevel().Name(), "Level1");
}

TEST_F(LevelChoiceTest, NoTutorialsStartsAtTheFirstRegularLevel) {
  EXPECT_EQ(MakeSettings(0, 2).GetLevel(0).Name(), "Level0");
}

TEST_F(LevelChoiceTest, AnEmptyRegularListIsReportedNotACrash) {
  platform::LogCapture log;
  LevelsSettings settings = MakeSettings(1, 0);
  EXPECT_EQ(settings.GetLevel(1).LevelTemplate.Get(), nullptr);
  EXPECT_TRUE(log.ContainsError("no regular levels"));
}

namespace {

int SavedOnDisk(const std::filesystem::path& folder) {
  platform::SaveLibrary disk(platform::SaveLibraryFolder(folder));
  return disk.Load(StatisticsManager::CompletedLevelsCountKey, -1);
}

}  // namespace

TEST_F(LevelChoiceTest, ARunPlayedAsIfFewerLevelsWereCompletedNeverLowersTheSavedCounter) {
  StatisticsManager& statistics = StatisticsManager::Instance();
  statistics.SetCompletedLevelsCount(3);
  statistics.PlayAsIfCompleted(0);
  EXPECT_EQ(statistics.CompletedLevelsCount(), 0);
  EXPECT_EQ(statistics.CurrentLevelNumber(), 1);
  statistics.CountCompletedLevel();
  EXPECT_EQ(statistics.CompletedLevelsCount(), 1);
  EXPECT_EQ(SavedOnDisk(folder.path), 3);
  // Past the saved counter the run's wins are progress.
  statistics.PlayAsIfCompleted(5);
  statistics.CountCompletedLevel();
  EXPECT_EQ(SavedOnDisk(folder.path), 6);

  platform::LogCapture log;
  statistics.PlayAsIfCompleted(std::nullopt);
  statistics.SetCompletedLevelsCount(2);
  EXPECT_EQ(statistics.CompletedLevelsCount(), 6);
  EXPECT_TRUE(log.ContainsWarning("stays at 6: it is not lowered to 2"));
}

TEST_F(LevelChoiceTest, CountingSaturatesAtTheTopOfTheRange) {
  StatisticsManager& statistics = StatisticsManager::Instance();
  statistics.SetCompletedLevelsCount(std::numeric_limits<int>::max());
  EXPECT_EQ(statistics.CurrentLevelNumber(), std::numeric_limits<int>::max());
  statistics.CountCompletedLevel();
  EXPECT_EQ(statistics.CompletedLevelsCount(), std::numeric_limits<int>::max());
  EXPECT_FALSE(MakeSettings(1, 2).GetCurrentLevel().Name().empty());
}
