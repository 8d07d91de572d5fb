/*
 * Plays the end of a run on the real result screens and follows the payout from the screen's
 * labels to the balance and the header counter. Each test starts the game, reaches a result
 * screen, taps a button and lets time run so that animations and the level change can finish.
 * Levels are compared by pointer to tell a newly made one from the old.
 */
#include <string>

#include "game_flow_fixture.h"
#include "platform/ui/text.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/result_win_screen.h"

namespace results_test {
namespace {

// The game's own result screens and currency header from assets/.
class ShippedResultScreensTest : public GameFlowTest {
 protected:
  ShippedResultScreensTest() : GameFlowTest(true) {}

  // Reads the text the player sees, so a test can tell the stored balance from the counter that
  // displays it.
  static std::string Header() {
    auto* header = ScreensManager::Instance().GetUniversalScreen<UniversalScreen>();
    return header->transform()
        ->Find("SafeArea/MainCounter/Amount")
        ->gameObject()
        ->GetComponent<platform::Text>()
        ->GetText();
  }
};

TEST_F(ShippedResultScreensTest, TheWinScreenShowsTheRunAndAWatchedVideoFliesFiveTimesThePayout) {
  platform::LogCapture log;
  StartGame();
  ASSERT_NE(ScreensManager::Instance().GetUniversalScreen<UniversalScreen>(), nullptr);
  // Kept only to compare identity later; it is not dereferenced.
  const LevelBase* wonLevel = Level();
  // Three spins pay 30 and four kills pay 20, so 10 a spin and 5 a kill. The run is worth 50, and
  // the watched video makes it 5 * 50 = 250.
  ResultWinScreen* win = WinRun(3, 4);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(TextOf(*win, "SafeArea/Rewards/Spins/Reward"), "+30");
  EXPECT_EQ(TextOf(*win, "SafeArea/Rewards/Spins/Count"), "x3");
  EXPECT_EQ(TextOf(*win, "SafeArea/Rewards/Kills/Reward"), "+20");
  EXPECT_EQ(TextOf(*win, "SafeArea/Rewards/Kills/Count"), "x4");
  EXPECT_EQ(TextOf(*win, "SafeArea/LevelNumber"), "LEVEL 1");
  EXPECT_EQ(Header(), "0");

  Run(0.5f);  // the show animation
  Tap(ButtonOf(*win, "SafeArea/AdButton"));
  EXPECT_EQ(network->videosShown, 1);
  Run(3.0f);
  EXPECT_EQ(Balance(), 250);
  EXPECT_EQ(Header(), "250");
  EXPECT_NE(Level(), wonLevel);
  EXPECT_NE(ScreensManager::Instance().GetCurrentScreen<MenuScreen>(), nullptr);
  for (const auto& entry : log.Entries()) {
    // Only the sounds missing from the test's empty sound database may be reported.
    if (entry.message.rfind("Missing sound ", 0) == 0) continue;
    // Messages about a level without a finish point are let through as well; anything else in the
    // log fails the test.
    if (entry.message.find("has no finish point") != std::string::npos) continue;
    ADD_FAILURE() << entry.message;
  }
}

TEST_F(ShippedResultScreensTest, TheWinScreensContinueButtonAnswersOnceItHasFadedIn) {
  StartGame();
  ResultWinScreen* win = WinRun(1, 1);
  Tap(ButtonOf(*win, "SafeArea/NextButton"));  // not yet shown: ignored
  Run(0.5f);
  // The early tap paid nothing. The second tap comes 2 seconds after the win, when the button
  // answers.
  EXPECT_EQ(Balance(), 0);
  Run(1.5f);
  Tap(ButtonOf(*win, "SafeArea/NextButton"));
  Run(3.0f);
  // One spin and one kill without a video: 10 + 5 = 15.
  EXPECT_EQ(Balance(), 15);
}

TEST_F(ShippedResultScreensTest, TheLoseScreensButtonMakesTheLevelAgain) {
  StartGame();
  const LevelBase* lostLevel = Level();
  ResultLoseScreen* lose = ScreensManager::Instance().ShowScreen<ResultLoseScreen>();
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(TextOf(*lose, "SafeArea/LevelNumber"), "LEVEL 1");
  Run(0.5f);
  Tap(ButtonOf(*lose, "SafeArea/NextButton"));
  EXPECT_NE(Level(), lostLevel);
  // The same level name on a different object: the level is rebuilt, not advanced.
  EXPECT_EQ(Level()->LevelName(), "LevelA");
  EXPECT_EQ(ads->interstitialPlacements, (std::vector<std::string>{"ResultLoseScreen"}));
}

}  // namespace
}  // namespace results_test
