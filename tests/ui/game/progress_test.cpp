/*
 * Checks a progress bar that pays a reward for each step. The stored progress is a number of steps
 * in the preferences: Create shows it without paying, while RefreshProgress animates the fill to
 * it and pays the new steps on arrival. Tests start the game, store a value, make the bar, let
 * time run past the fill and compare the fill, the completed looks and the coins paid. The last
 * test goes through the shipped screen and its button instead.
 */
#include "features/progress/example_progress_controller.h"
#include "features/progress/example_progress_screen.h"
#include "platform/storage/storage_system.h"
#include "rewards_fixture.h"

namespace rewards_test {
namespace {

using Quorvane::ResourcesFramework::CurrencyUpdateData;
using Quorvane::ResourcesFramework::Demo::MainMoneyHandler;

// A progress bar of `steps` steps paying 10, 25, 50, 75, 100, ... coins; each step's "Done"
// child is its completed look. The stored progress is the example's preferences key.
class ProgressTest : public RewardsTest {
 protected:
  // Takes at most the seven steps that have a reward in the table. Ids are kept apart by range:
  // 100 and up for the reward elements, 200 and up for their "Done" children, 2 for the fill
  // image.
  ExampleProgressController* MakeBar(int steps, bool fake = false, bool reset = false) {
    static const char* kRewards[] = {"Coins10", "Coins25", "Coins50", "Coins75", "Coins100",
                                     "Coins150", "Coins200"};
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json elements = nlohmann::json::array();
    for (int i = 0; i < steps; ++i) {
      elements.push_back({{"ref", 100 + i}});
      children.push_back(
          {{"name", "Step" + std::to_string(i)},
           {"components",
            {{{"type", "ProgressRewardElement"},
              {"id", 100 + i},
              {"fields",
               {{"reward", {{"asset", std::string("Settings/Rewards/") + kRewards[i]}}},
                {"completeSwitcher", {{"enabledSceneObjects", {{{"ref", 200 + i}}}}}}}}}}},
           {"children", {{{"name", "Done"}, {"id", 200 + i}, {"components", nlohmann::json::array()}}}}});
    }
    children.push_back({{"name", "Fill"}, {"components", {{{"type", "Image"}, {"id", 2}}}}});
    AddTemplate("Test/Progress",
                {{"name", "Progress"},
                 {"components",
                  {{{"type", "ExampleProgressController"},
                    {"fields",
                     {{"progressRewardElementBases", elements},
                      {"resultProgress", {{"ref", 2}}},
                      {"fillDelay", 0.1},
                      {"fillDuration", 0.5},
                      {"shouldUseFakeProgress", fake},
                      {"shouldResetProgressAfterComplete", reset}}}}}},
                 {"children", children}});
    auto* bar = platform::Instantiate(*platform::Resources::LoadTemplate("Test/Progress"))
                    ->GetComponent<ExampleProgressController>();
    MainMoneyHandler::Instance().UpdateBalance.Add(
        [this](CurrencyUpdateData change) {
          // Balance updates that change nothing are left out, so `paid` holds real payments only,
          // in the order they were made.
          if (change.newBalance != change.oldBalance) paid.push_back(change.newBalance - change.oldBalance);
        });
    return bar;
  }
  static void Store(int progress) {
    platform::StorageSystem::Get().Preferences().SetInt(ExampleProgressController::ProgressKey, progress);
  }
  static int Stored() {
    // The default of -1 tells a missing key from a progress stored as 0.
    return platform::StorageSystem::Get().Preferences().GetInt(ExampleProgressController::ProgressKey, -1);
  }
  static float Fill(ExampleProgressController& bar) {
    return bar.transform()->Find("Fill")->gameObject()->GetComponent<platform::Image>()->FillAmount();
  }
  // Which steps show their completed look, as "XX..." (X done, . not).
  static std::string Looks(ExampleProgressController& bar) {
    std::string looks;
    for (int i = 0; i < bar.StepsCount(); ++i) {
      looks += bar.transform()->Find("Step" + std::to_string(i) + "/Done")->gameObject()->ActiveSelf() ? 'X' : '.';
    }
    return looks;
  }

  std::vector<int> paid;  // coins added, one entry per payment
};

TEST_F(ProgressTest, RaisingTheProgressFillsTheBarFirstAndThenPaysEachNewStepInOrder) {
  StartGame();
  Store(1);
  ExampleProgressController* bar = MakeBar(5);
  bar->Create();
  // One of five steps is 1 / 5 = 0.2 of the bar.
  EXPECT_FLOAT_EQ(Fill(*bar), 0.2f);
  EXPECT_EQ(Looks(*bar), "X....");
  EXPECT_TRUE(paid.empty()) << "showing the stored progress pays nothing";

  Store(3);
  bar->RefreshProgress();
  // The fill waits 0.1 s and then takes 0.5 s, so it is 0.2 s into its way from 0.2 to 0.6. The
  // run after this one reaches 0.8 s, past its end at 0.6 s.
  Run(0.3f);  // mid-fill
  EXPECT_GT(Fill(*bar), 0.2f);
  EXPECT_LT(Fill(*bar), 0.6f);
  EXPECT_TRUE(paid.empty()) << "the steps are paid when the fill arrives";
  Run(0.5f);
  EXPECT_FLOAT_EQ(Fill(*bar), 0.6f);
  // Only steps two and three are paid; the first one's 10 belongs to the progress that was already
  // there on Create.
  EXPECT_EQ(paid, (std::vector<int>{25, 50}));
  EXPECT_EQ(Looks(*bar), "XXX..");
  EXPECT_EQ(bar->LastProgressValue(), 3);
}

TEST_F(ProgressTest, AProgressBeyondTheStepsNeitherFillsNorPays) {
  StartGame();
  Store(1);
  ExampleProgressController* bar = MakeBar(5);
  bar->Create();
  Store(7);
  bar->RefreshProgress();
  Run(1.0f);
  // A value above the step count is turned down as a whole: the bar keeps its 0.2 and is not
  // filled to the end.
  EXPECT_FLOAT_EQ(Fill(*bar), 0.2f);
  EXPECT_TRUE(paid.empty());
}

TEST_F(ProgressTest, WithFakeProgressTheLastStepCompletesWithoutPayingAndTheProgressStartsOver) {
  StartGame();
  Store(0);
  ExampleProgressController* bar = MakeBar(5, /*fake=*/true, /*reset=*/true);
  bar->Create();
  int reached = 0;
  bar->OnProgressReached.Add([&reached] { ++reached; });
  // With fake progress four stored steps complete a bar of five: steps one to four pay, and the
  // fifth only takes on its completed look.
  Store(4);
  bar->RefreshProgress();
  Run(1.0f);
  EXPECT_EQ(paid, (std::vector<int>{10, 25, 50, 75})) << "the fifth step's 100 is not paid";
  EXPECT_EQ(Looks(*bar), "XXXXX");
  EXPECT_EQ(reached, 1);
  // The reset applies to the stored number alone; the looks checked above stay completed.
  EXPECT_EQ(Stored(), 0);
}

TEST_F(ProgressTest, ARefreshDuringAFillCancelsItAndTheLaterFillPaysEveryStepOnce) {
  StartGame();
  Store(0);
  ExampleProgressController* bar = MakeBar(5);
  bar->Create();
  Store(2);
  bar->RefreshProgress();
  // The first fill is under way and has paid nothing yet. Were it left to finish beside the second
  // one, 10 and 25 would be paid twice.
  Run(0.3f);
  Store(4);
  bar->RefreshProgress();
  Run(1.0f);
  EXPECT_EQ(paid, (std::vector<int>{10, 25, 50, 75}));
  EXPECT_FLOAT_EQ(Fill(*bar), 0.8f);
}

TEST_F(ProgressTest, CompletionDependsOnFakeProgress) {
  StartGame();
  struct Case {
    bool fake;
    int progress;
    bool completed;
  };
  // Without fake progress five or more counts as complete, even six. With it only four does, one
  // below the step count, and five no longer counts.
  const Case cases[] = {{false, 4, false}, {false, 5, true}, {false, 6, true},
                        {true, 3, false},  {true, 4, true},  {true, 5, false}};
  // Both bars read the same preferences key, so a single Store serves whichever one a case asks.
  ExampleProgressController* plain = MakeBar(5);
  ExampleProgressController* fake = MakeBar(5, true);
  for (const Case& c : cases) {
    Store(c.progress);
    EXPECT_EQ((c.fake ? fake : plain)->IsProgressCompleted(), c.completed)
        << "fake " << c.fake << ", progress " << c.progress;
  }
}

// The shipped example screen.
TEST_F(ProgressTest, TheExampleStartsOverFromASavedProgressItsStepsCannotShow) {
  StartGame();
  Store(9);
  // Captured before the screen opens, because the saved value is checked and reported while it
  // opens.
  platform::LogCapture log;
  auto* screen = dynamic_cast<ExampleProgressScreen*>(
      MonetizationController::Instance().OpenScreen("ExampleProgressScreen"));
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(log.ContainsError("the saved progress \"example_progress_controller\" is 9, outside the 5 "
                                "steps of Settings/ExampleProgressRewards; it starts over"));
  EXPECT_EQ(Stored(), 0);
  Run(1.0f);
  EXPECT_FALSE(screen->IsClosed());
  Tap(ButtonOf(*screen, "SafeArea/IncreaseButton"));
  // After the reset the button raises the progress from 0 to 1, so the first step's 10 coins are
  // the whole balance.
  Run(1.5f);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(Balance(), 10);
}

}  // namespace
}  // namespace rewards_test
