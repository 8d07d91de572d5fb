#include <string>
#include <vector>

#include "game/levels_manager.h"
#include "game_flow_fixture.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/save_library.h"
#include "platform/storage/storage_system.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/result_win_screen.h"

namespace results_test {
namespace {

class ResultScreensTest : public GameFlowTest {
 protected:
  // Runs until the coin bursts are over: no coin is left under the header.
  void RunUntilCoinsLanded() {
    platform::Transform* coinsRoot = CoinsRoot();
    for (int frame = 0; frame < 600 && coinsRoot->ChildCount() > 0; ++frame) engine().StepFrames(1);
    ASSERT_EQ(coinsRoot->ChildCount(), 0);
  }
  static platform::Transform* CoinsRoot() {
    return ScreensManager::Instance().GetUniversalScreen<UniversalScreen>()->transform()->Find(
        "Coins");
  }
  static std::string LevelName() { return Level()->LevelName(); }
  // The balance as the save folder holds it.
  int SavedBalance() const {
    platform::SaveLibrary disk(
        platform::SaveLibraryFolder(platform::StorageSystem::Get().Folder()));
    return disk.Load(Quorvane::ResourcesFramework::Demo::MainMoneyHandler::Instance().SaveKey(), -1,
                     Quorvane::ResourcesFramework::Demo::MainMoneyHandler::SaveFilePath);
  }
};

TEST_F(ResultScreensTest, TheWinScreenPricesSpinsAndKillsAndTheNextButtonPaysThemOnce) {
  StartGame();
  ResultWinScreen* win = WinRun(3, 4);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(TextOf(*win, "SpinReward"), "+30");
  EXPECT_EQ(TextOf(*win, "SpinCount"), "x3");
  EXPECT_EQ(TextOf(*win, "KillReward"), "+20");
  EXPECT_EQ(TextOf(*win, "KillCount"), "x4");
  EXPECT_EQ(TextOf(*win, "LevelNumber"), "Level 1");  // read before the count is raised
  EXPECT_EQ(CompletedLevels(), 1);

  Tap(ButtonOf(*win, "Next"));
  EXPECT_EQ(CoinsRoot()->ChildCount(), 2 * coins->CurrencyObjectsCount);
  EXPECT_EQ(Balance(), 0);  // paid when the first spin coin lands
  Run(0.5f);
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(SavedBalance(), 50) << "saved when the coins land";
  RunUntilCoinsLanded();
  Run(2.0f);
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(network->videosShown, 0);
}

TEST_F(ResultScreensTest, AFinishedLevelSavesTheBalanceAtOnce) {
  for (bool won : {false, true}) {
    StartGame();
    Quorvane::ResourcesFramework::Demo::MainMoneyHandler::Instance().AddResource(7);
    EXPECT_NE(SavedBalance(), Balance());
    LevelsManager::Instance().FinishLevel(won);
    EXPECT_EQ(SavedBalance(), Balance()) << (won ? "won" : "lost");
    Run(3.0f);
  }
}

TEST_F(ResultScreensTest, AWatchedVideoPaysFiveTimesAsMuch) {
  StartGame();
  ResultWinScreen* win = WinRun(3, 4);
  Tap(ButtonOf(*win, "Ad"));
  EXPECT_EQ(ads->videoPlacements, (std::vector<std::string>{"ResultWinScreen"}));
  RunUntilCoinsLanded();
  EXPECT_EQ(Balance(), 250);
}

TEST_F(ResultScreensTest, AFailedVideoPaysNothingAndLeavesBothButtonsUsable) {
  StartGame();
  ResultWinScreen* win = WinRun(3, 4);
  network->videoResult = false;
  Tap(ButtonOf(*win, "Ad"));
  Run(2.0f);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(CoinsRoot()->ChildCount(), 0);
  EXPECT_TRUE(ScreensManager::Instance().ShowedPopups().empty());  // no blocker
  EXPECT_EQ(LevelName(), "LevelA");

  Tap(ButtonOf(*win, "Ad"));  // the video button still answers
  EXPECT_EQ(network->videosShown, 2);
  Tap(ButtonOf(*win, "Next"));
  RunUntilCoinsLanded();
  EXPECT_EQ(Balance(), 50);
}

// The app may be closed while paused: a win is paid by then, and whatever is tapped after a
// resume pays only the rest. Each row: what is tapped before the pause, what is paid at it,
// what is tapped after the resume, and the balance at the end.
TEST_F(ResultScreensTest, APauseOnTheWinScreenPaysWhatIsOwedOnceAndSavesIt) {
  struct Case {
    const char* before;
    int atPause;
    const char* after;
    int atEnd;
  };
  const Case cases[] = {
      {"", 50, "Next", 50},  // nothing tapped: the plain reward
      {"", 50, "Ad", 250},   // a video after the resume pays the other four fifths
      {"Next", 50, "", 50},  // the coins are flying: paid at once, not again when they land
      {"Ad", 250, "", 250},  // the video's coins are flying: at the video's rate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " / " + c.after);
    StartGame();
    ResultWinScreen* win = WinRun(3, 4);
    ASSERT_NE(win, nullptr);
    const int start = Balance();
    if (*c.before) Tap(ButtonOf(*win, c.before));
    engine().SetApplicationPaused(true);
    EXPECT_EQ(Balance() - start, c.atPause);
    EXPECT_EQ(SavedBalance(), Balance()) << "saved at once";
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    if (*c.after) Tap(ButtonOf(*win, c.after));
    RunUntilCoinsLanded();
    Run(2.0f);  // the next level is made
    EXPECT_EQ(Balance() - start, c.atEnd);
  }
}

TEST_F(ResultScreensTest, TheNextLevelIsMadeOnlyAfterBothBurstsAndTheDelayWithAnInterstitial) {
  StartGame();
  const LevelBase* wonLevel = Level();
  ResultWinScreen* win = WinRun(3, 4);
  Tap(ButtonOf(*win, "Next"));
  EXPECT_FALSE(ScreensManager::Instance().ShowedPopups().empty());  // the blocker is up
  RunUntilCoinsLanded();
  Run(0.9f);
  EXPECT_EQ(Level(), wonLevel);
  EXPECT_TRUE(ads->interstitialPlacements.empty());
  Run(0.2f);
  EXPECT_NE(Level(), wonLevel);
  EXPECT_EQ(LevelName(), "LevelB");
  EXPECT_EQ(ads->interstitialPlacements, (std::vector<std::string>{"ResultWinScreen"}));
  EXPECT_EQ(network->interstitialsShown, 1);
  EXPECT_TRUE(ScreensManager::Instance().ShowedPopups().empty());
  EXPECT_NE(ScreensManager::Instance().GetCurrentScreen<MenuScreen>(), nullptr);
}

TEST_F(ResultScreensTest, WinningSeveralLevelsInARowKeepsOneHandlerPerButton) {
  StartGame();
  ResultWinScreen* win = nullptr;
  for (int run = 1; run <= 3; ++run) {
    win = WinRun(1, 0);
    EXPECT_EQ(ButtonOf(*win, "Next").onClick.Count(), 1u);
    EXPECT_EQ(ButtonOf(*win, "Ad").onClick.Count(), 1u);
    EXPECT_EQ(TextOf(*win, "LevelNumber"), "Level " + std::to_string(run));
    Tap(ButtonOf(*win, "Next"));
    RunUntilCoinsLanded();
    Run(1.1f);
    EXPECT_EQ(Balance(), 10 * run);
    EXPECT_EQ(CompletedLevels(), run);
    EXPECT_EQ(network->interstitialsShown, run);
  }
  EXPECT_EQ(LevelName(), "LevelB");                       // A, B, A, B
  EXPECT_EQ(ButtonOf(*win, "Next").onClick.Count(), 0u);  // hidden: no handler
}

TEST_F(ResultScreensTest, ARunWithoutSpinsOrKillsStillFliesBothBurstsAndPaysNothing) {
  StartGame();
  const LevelBase* wonLevel = Level();
  ResultWinScreen* win = WinRun(0, 0);
  EXPECT_EQ(TextOf(*win, "SpinReward"), "+0");
  Tap(ButtonOf(*win, "Next"));
  EXPECT_EQ(CoinsRoot()->ChildCount(), 2 * coins->CurrencyObjectsCount);
  RunUntilCoinsLanded();
  Run(1.1f);
  EXPECT_EQ(Balance(), 0);
  EXPECT_NE(Level(), wonLevel);
}

TEST_F(ResultScreensTest, APayoutStartsOncePerWinEvenWithoutABlocker) {
  StartGame();
  const LevelBase* wonLevel = Level();
  ResultWinScreen* win = WinRun(3, 4);
  network->videoResult.reset();  // the video stays open
  Tap(ButtonOf(*win, "Ad"));
  win->CollectRewards(1);
  win->CollectRewards(1);
  network->FinishVideo(true);  // ends after the plain payout began
  RunUntilCoinsLanded();
  Run(1.1f);
  EXPECT_EQ(Balance(), 50);
  EXPECT_NE(Level(), wonLevel);
  EXPECT_EQ(LevelName(), "LevelB");  // one level made, not two
  EXPECT_EQ(network->interstitialsShown, 1);
}

TEST_F(ResultScreensTest, TheLoseScreenShowsAnInterstitialAndMakesTheSameLevelAgain) {
  StartGame();
  const LevelBase* lostLevel = Level();
  ResultLoseScreen* lose = ScreensManager::Instance().ShowScreen<ResultLoseScreen>();
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(TextOf(*lose, "LevelNumber"), "Level 1");
  ResultLoseScreen* again = ScreensManager::Instance().ShowScreen<ResultLoseScreen>();
  EXPECT_EQ(ButtonOf(*again, "Next").onClick.Count(), 1u);
  Tap(ButtonOf(*lose, "Next"));
  EXPECT_EQ(ads->interstitialPlacements, (std::vector<std::string>{"ResultLoseScreen"}));
  EXPECT_NE(Level(), lostLevel);
  EXPECT_EQ(LevelName(), "LevelA");
  EXPECT_EQ(CompletedLevels(), 0);
  EXPECT_EQ(Balance(), 0);
}

}  // namespace
}  // namespace results_test
