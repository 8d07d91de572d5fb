// The ad network and the idle income as a player meets them, through the game binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/date_time.h"
#include "platform/storage/save_library.h"
#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

const char* kCurrencies = "\u0421urrenciesData.es3";

class AdsAndIdleRun : public ::testing::Test {
 protected:
  AdsAndIdleRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(SKATE_BINARY_DIR) / "ads_idle_runs" / info->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~AdsAndIdleRun() override { fs::remove_all(dir); }

  fs::path Replay(const std::string& name, const std::string& lines) {
    fs::path file = dir / name;
    std::ofstream(file) << lines;
    return file;
  }
  SkateOutcome Run(const std::string& arguments) {
    return RunSkate(dir, "",
                    "--headless --quiet --print-events --save-dir " + (dir / "save").string() +
                        " " + arguments);
  }
  fs::path Saves() const { return dir / "save" / "saves"; }
  static size_t Find(const std::string& out, const std::string& event, size_t from = 0) {
    return out.find("\"name\":\"" + event + "\"", from);
  }

  fs::path dir;
};

// Winning the level that makes the completed count reach levelsCountToShowAds (3) brings the
// interstitial; winning the first level does not. The shipped attack replay wins the level
// after two completed ones; the taps added here press the win screen's next button (below the
// menu's buttons, so the later ones change nothing) whenever the run has got there.
TEST_F(AdsAndIdleRun, AnInterstitialFollowsTheWinThatCompletesTheSetNumberOfLevels) {
  const fs::path replays = fs::path(SKATE_SOURCE_DIR) / "tests/replays";
  SkateOutcome first = Run("--frames 1500 --input " + (replays / "first-level-win.txt").string());
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_NE(Find(first.out, "level_finish"), std::string::npos) << first.out;
  EXPECT_EQ(first.out.find("\"value\":\"Interstitial\""), std::string::npos) << first.out;

  fs::remove_all(dir / "save");
  std::string taps = ReadWholeFile(replays / "attack-win.txt") + "\n";
  for (int second = 15; second <= 40; ++second) {
    taps +=
        std::to_string(second) + ".00 down 540 300\n" + std::to_string(second) + ".10 up 540 300\n";
  }
  SkateOutcome third = Run("--frames 2700 --input " + Replay("third-win.txt", taps).string());
  ASSERT_EQ(third.exitCode, 0) << third.err;
  const std::string& out = third.out;
  size_t finish = Find(out, "level_finish");
  ASSERT_NE(finish, std::string::npos) << out;
  // Offered, started, and ended as a closed interstitial ("canceled"), on the win screen.
  size_t at = finish;
  for (const char* event : {"video_ads_available", "video_ads_started", "video_ads_watch"}) {
    size_t found = std::string::npos;
    for (size_t from = at; (from = Find(out, event, from)) != std::string::npos; ++from) {
      const size_t end = out.find('\n', from);
      const std::string line = out.substr(from, end - from);
      if (line.find("\"value\":\"Interstitial\"") != std::string::npos) {
        EXPECT_NE(line.find("\"value\":\"ResultWinScreen\""), std::string::npos) << line;
        found = from;
        break;
      }
    }
    ASSERT_NE(found, std::string::npos) << event << "\n" << out;
    at = found;
  }
  const size_t watchEnd = out.find('\n', at);
  EXPECT_NE(out.substr(at, watchEnd - at).find("\"value\":\"canceled\""), std::string::npos);
}

// Run 1 buys the first income card on the menu; run 2, three hours later by --now, offers
// three hours' income in the popup and its collect pays 50 times it into the main currency.
TEST_F(AdsAndIdleRun, TwoRunsThreeHoursApartOfferAndPayThreeHoursOfIncome) {
  {
    platform::SaveLibrary library(Saves());
    ASSERT_TRUE(library.Save("CURRENCY_MAIN", 100, kCurrencies));
  }
  // The income card is the left one of the menu's three (price 50); the tap comes a second
  // into the run, so income counts from 09:59:59.1 and run 2 finds three whole hours.
  SkateOutcome buy = Run("--frames 120 --now 2027-01-05T09:59:58 --input " +
                         Replay("buy.txt", "1.00 down 210 760\n1.10 up 210 760\n").string());
  ASSERT_EQ(buy.exitCode, 0) << buy.err;
  {
    platform::SaveLibrary library(Saves());
    EXPECT_EQ(library.Load("idle_level_Moneys", 0, "IdleData.es3"), 1);
    EXPECT_EQ(library.Load("CURRENCY_MAIN", 0, kCurrencies), 50);
  }

  // Before the plain collect has appeared (2 s), a tap where it will be does nothing; after it
  // the popup pays 3 h x 3 per hour x 50.
  SkateOutcome collect = Run("--frames 480 --now 2027-01-05T13:00:00 --input " +
                             Replay("collect.txt",
                                    "1.00 down 540 640\n1.10 up 540 640\n"
                                    "4.00 down 540 640\n4.10 up 540 640\n")
                                 .string());
  ASSERT_EQ(collect.exitCode, 0) << collect.err;
  platform::SaveLibrary library(Saves());
  EXPECT_EQ(library.Load("CURRENCY_MAIN", 0, kCurrencies), 50 + 3 * 3 * 50);
  const platform::DateTime collected =
      library.Load("last_receive_income_time", platform::DateTime{}, "IdleData.es3");
  EXPECT_GE(collected, *platform::DateTime::FromParts(2027, 1, 5, 13, 0, 4));
  EXPECT_LT(collected, *platform::DateTime::FromParts(2027, 1, 5, 13, 0, 5));
}

}  // namespace

namespace {

// The rewards hub's idle income button opens the page of cards, where a card is bought.
TEST_F(AdsAndIdleRun, TheHubOpensTheIdleCardsWhereACardIsBought) {
  {
    platform::SaveLibrary library(Saves());
    ASSERT_TRUE(library.Save("CURRENCY_MAIN", 100, kCurrencies));
  }
  // The hub's fourth button (second row, right), then the page's income card (left).
  SkateOutcome run = Run("--frames 240 --screen MonetizationUiScreen --input " +
                         Replay("hub.txt",
                                "1.50 down 780 1259\n1.60 up 780 1259\n"
                                "3.00 down 210 760\n3.10 up 210 760\n")
                             .string());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  platform::SaveLibrary library(Saves());
  EXPECT_EQ(library.Load("idle_level_Moneys", 0, "IdleData.es3"), 1);
  EXPECT_EQ(library.Load("CURRENCY_MAIN", 0, kCurrencies), 50);
}

}  // namespace
