// The rewards hub played through the game binary, headless, with its saves read back from disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/storage/save_library.h"
#include "support/platform/test_save_folder.h"
#include "support/process/skate_process.h"

namespace {

namespace fs = std::filesystem;

// Plays the game as a separate process, one start after another on the same save folder, and
// checks the JSON files that each run leaves behind. Nothing passes between two runs of a test
// except what is on disk, so a second start shows what a restart keeps. Replays supply the taps,
// and --now fixes the date where a day matters. Balances are exact sums of the rewards taken, so a
// payout lost or paid twice changes them.
class RewardRunsTest : public ::testing::Test {
 protected:
  static std::string Replay(const std::string& name) {
    return std::string(SKATE_SOURCE_DIR) + "/tests/replays/" + name;
  }
  SkateOutcome Run(const std::string& arguments) {
    // The process gets its own "run" folder inside the save folder; its printed output is read
    // back from stdout.txt there. A failed exit is recorded but does not stop the test, so later
    // checks still report.
    SkateOutcome run = RunSkate(folder.path / "run", "",
                                "--headless --quiet --save-dir " + folder.path.string() + " " + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
  }
  // A value the game saved, as the save file holds it.
  nlohmann::json Saved(const std::string& file, const std::string& key) const {
    const std::string text = ReadWholeFile(folder.path / "saves" / file);
    // Parsing with exceptions off turns unreadable text into a discarded value, which is not an
    // object. That case and a missing key both come back as JSON null, so a comparison with an
    // expected value fails instead of throwing.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object() || !data["values"].contains(key)) return nullptr;
    return data["values"][key]["value"];
  }
  // The first letter of this file name is the Cyrillic U+0421, not a Latin C; typed in Latin it
  // would name another file.
  nlohmann::json Coins() const { return Saved("\u0421urrenciesData.es3", "CURRENCY_MAIN"); }
  // A value of the preferences store, as its file holds it.
  nlohmann::json Preference(const std::string& key) const {
    // This file lies directly in the save folder, not under "saves", but has the same
    // values/key/value layout.
    const nlohmann::json data =
        nlohmann::json::parse(ReadWholeFile(folder.path / "preferences.json"), nullptr, false);
    if (!data.is_object() || !data["values"].contains(key)) return nullptr;
    return data["values"][key]["value"];
  }

  // gtest builds a new fixture for each test, so runs share this folder within one test only.
  TestSaveFolder folder;
};

TEST_F(RewardRunsTest, DayOneIsClaimedFromTheHubAndADayLaterDayTwo) {
  const std::string claim = "--screen MonetizationUiScreen --frames 240 --input " +
                            Replay("rewards-daily-claim.txt");
  Run(claim + " --now 2027-01-05T10:00:00");
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Saved("DailyRewardPlayerData.es3", "NEXT_TO_RECEIVE_INDEX"), 1);
  Run(claim + " --now 2027-01-05T20:00:00");  // the same day: nothing to claim
  EXPECT_EQ(Coins(), 10);
  // Only 23 hours after the first claim, yet a new reward is due: the calendar date counts, not a
  // full day's wait. Day two adds 25 to the 10.
  Run(claim + " --now 2027-01-06T09:00:00");
  EXPECT_EQ(Coins(), 35);
  EXPECT_EQ(Saved("DailyRewardPlayerData.es3", "NEXT_TO_RECEIVE_INDEX"), 2);
}

TEST_F(RewardRunsTest, TheChestRoomIsPlayedWithBothRefillsAndThePrizeIsWornAfterARestart) {
  Run("--screen ExampleChestRoomScreen --frames 2500 --print-events --input " +
      Replay("rewards-chest-room.txt"));
  const std::string events = ReadWholeFile(folder.path / "run" / "stdout.txt");
  size_t watched = 0;
  std::istringstream lines(events);
  for (std::string line; std::getline(lines, line);) {
    // Both words must stand on one line, so an ad event of another kind or with another result is
    // not counted.
    if (line.find("\"Rewarded\"") != std::string::npos &&
        line.find("\"watched\"") != std::string::npos) {
      ++watched;
    }
  }
  EXPECT_EQ(watched, 2u) << "two rewarded ads for the two refills";
  // The prize (the GOLD skin, not owned yet) is in the third tier, so it was won and worn.
  EXPECT_EQ(Saved("SaveFile.es3", "default_used_skins_key"), "SkinGold");
  // get<int>() throws on the null that a missing balance gives, so the type is asserted first.
  ASSERT_TRUE(Coins().is_number_integer());
  EXPECT_GT(Coins().get<int>(), 0);
  // A later start keeps the skin.
  Run("--frames 10");
  EXPECT_EQ(Saved("SaveFile.es3", "default_used_skins_key"), "SkinGold");
  // Two plain strings in braces make a JSON array, so the order is compared too. The outer
  // parentheses keep the comma inside one macro argument.
  EXPECT_EQ(Saved("SaveFile.es3", "default_purchased_skins_key"),
            (nlohmann::json{"SkinClassic", "SkinGold"}));
}

TEST_F(RewardRunsTest, AWheelSpinPaysOneOfItsSlices) {
  Run("--screen ExampleWheelScreen --frames 600 --input " + Replay("rewards-wheel-spin.txt"));
  const nlohmann::json coins = Coins();
  ASSERT_TRUE(coins.is_number_integer());
  // Any of the five amounts passes. The folder starts without coins, so the balance is the slice
  // itself.
  const int amounts[] = {25, 50, 100, 250, 1000};
  EXPECT_NE(std::find(std::begin(amounts), std::end(amounts), coins.get<int>()), std::end(amounts))
      << coins;
}

TEST_F(RewardRunsTest, ProgressStepsArePaidOnceAndARestartGoesOnFromTheSavedStep) {
  const std::string steps = "--screen ExampleProgressScreen --frames 240 --input " +
                            Replay("rewards-progress-steps.txt");
  Run(steps);
  EXPECT_EQ(Coins(), 35);  // 10 + 25
  EXPECT_EQ(Preference("example_progress_controller"), 2);
  // The same taps now take steps three and four, because the saved 2 is where the run starts.
  // Starting over would pay 10 + 25 again and end at 70, not 160.
  Run(steps);
  EXPECT_EQ(Coins(), 160);  // + 50 + 75: the first two steps are not paid again
  EXPECT_EQ(Preference("example_progress_controller"), 4);
}

TEST_F(RewardRunsTest, TheChosenBonusIsPaidForAWatchedVideoAndTheFreeRewardAsWell) {
  Run("--screen ExampleRewardUi --frames 1200 --print-events --input " +
      Replay("rewards-choose-popup.txt"));
  EXPECT_NE(ReadWholeFile(folder.path / "run" / "stdout.txt").find("\"watched\""), std::string::npos);
  EXPECT_EQ(Coins(), 300);  // 250 for the video, 50 free
}

TEST_F(RewardRunsTest, ASkinBoughtInTheShopIsWornAfterARestart) {
  // The wallet is written before the first start, so the game loads it as its own save. Buying the
  // skin takes 300 of the 350.
  platform::SaveLibrary(folder.path / "saves").Save("CURRENCY_MAIN", 350, "\u0421urrenciesData.es3");
  Run("--screen SkinShopScreen --frames 120 --input " + Replay("rewards-skin-buy.txt"));
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Saved("SaveFile.es3", "default_used_skins_key"), "SkinForest");
  Run("--frames 10");
  EXPECT_EQ(Saved("SaveFile.es3", "default_used_skins_key"), "SkinForest");
  EXPECT_EQ(Saved("SaveFile.es3", "default_purchased_skins_key"),
            (nlohmann::json{"SkinClassic", "SkinForest"}));
  EXPECT_EQ(Coins(), 50);
}

TEST_F(RewardRunsTest, ValidateNamesAnEmptyProgressAndANegativeSkinPrice) {
  const fs::path assets = folder.path / "assets";
  fs::create_directories(assets / "Settings");
  std::ofstream(assets / "Settings" / "ExampleProgressRewards.json")
      << R"({"type": "ProgressRewardsSO", "fields": {"rewards": []}})";
  std::ofstream(assets / "Settings" / "SkinX.json")
      << R"({"type": "DefaultSkinReward", "fields": {"_skin": {"SkinId": "SkinX"},
             "_skinGetInfos": [{"Type": "MainCurrency", "Value": -5}]}})";
  // Run would expect exit code 0, while a validation that finds problems ends with 1.
  SkateOutcome run = RunSkate(folder.path / "run", "", "--validate --assets " + assets.string());
  EXPECT_EQ(run.exitCode, 1);
  // The whole output is compared, so an extra message or another order of the files fails too.
  EXPECT_EQ(run.out,
            "Settings/ExampleProgressRewards.json: rewards: a progress needs at least one step\n"
            "Settings/SkinX.json: _skinGetInfos[0].Value: cannot be negative\n");
}

TEST_F(RewardRunsTest, MissionsMoveWhilePlayingAndASkippedMissionIsClaimedAndReplaced) {
  const std::string day = " --now 2027-01-05T10:00:00";
  // Reads the file anew at each call, so it shows the state after the latest run.
  auto missions = [&] { return Saved("SaveFile.es3", "last_active_daily_missions"); };
  auto progress = [](const nlohmann::json& set) {
    int sum = 0;
    for (const auto& [type, mission] : set.items()) sum += mission["currentValue"].get<int>();
    return sum;
  };
  Run("--autoplay --levels 1 --frames 4000" + day);
  const nlohmann::json played = missions();
  ASSERT_EQ(played.size(), 3u) << played;
  EXPECT_GT(progress(played), 0) << "a won level moves the day's missions: " << played;
  // What the autoplayed level pays is not fixed here, so later balances are measured from this
  // one.
  const int earned = Coins().get<int>();

  // The first mission (kinds in key order) is skipped after a rewarded ad, then claimed.
  const std::string first = played.begin().key();
  Run("--screen ExampleDailyMissionsScreen --frames 1000 --input " +
      Replay("missions-skip-claim.txt") + day);
  const nlohmann::json claimed = missions();
  EXPECT_EQ(claimed.size(), 3u) << claimed;
  EXPECT_FALSE(claimed.contains(first)) << "the claimed kind was replaced: " << claimed;
  // With progress 4, 1 and 0, for example, the sum 5 loses the first mission's 4 and must be 1;
  // more would mean that the replacement did not start at 0.
  EXPECT_EQ(progress(claimed), progress(played) - played[first]["currentValue"].get<int>())
      << "the other missions kept their progress, the new one starts at 0";
  EXPECT_EQ(Coins(), earned + 150) << "the mission's reward";

  // The next day draws a new set: no progress is carried over.
  Run("--frames 10 --now 2027-01-06T09:00:00");
  EXPECT_EQ(progress(missions()), 0) << missions();
}

TEST_F(RewardRunsTest, RemovingTheDataForgetsEverySavedValueAndTheGameGoesOnFromAFreshStart) {
  const std::string day = " --now 2027-01-05T10:00:00";
  Run("--screen ExampleDailyMissionsScreen --frames 1000 --input " +
      Replay("missions-skip-claim.txt") + day);
  Run("--screen MonetizationUiScreen --frames 240 --input " + Replay("rewards-daily-claim.txt") +
      day);
  // Headless, the store page is recorded, not opened; the game counts as rated.
  SkateOutcome rated = RunSkate(folder.path / "run", "",
                                "--headless --save-dir " + folder.path.string() +
                                    " --screen RateExampleControllerUi --frames 120 --input " +
                                    Replay("rate-tap.txt") + day);
  EXPECT_NE(rated.err.find("recorded, not opened"), std::string::npos) << rated.err;
  EXPECT_EQ(Saved("SaveFile.es3", "is_game_rated"), true);
  // 150 for the skipped mission and 10 for the first daily reward. The removal below is only a
  // real test if there is something to lose.
  ASSERT_EQ(Coins(), 160);
  const fs::path stale = folder.path / "saves" / "stale.es3";
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // game starts.
  std::ofstream(stale) << "{}";

  // REMOVE DATA, then in the same run the day's first reward is claimed again from the hub:
  // the game holds none of the old values in memory either.
  Run("--screen ExamplePrivacyPolicyUI --frames 400 --input " + Replay("privacy-remove-data.txt") +
      day);
  EXPECT_FALSE(fs::exists(stale)) << "every file of the save folder is deleted";
  // A wallet still held in memory would save 170 here, the old 160 plus the 10 claimed after the
  // removal.
  EXPECT_EQ(Coins(), 10) << "a fresh wallet, with the first daily reward only";
  EXPECT_EQ(Saved("DailyRewardPlayerData.es3", "NEXT_TO_RECEIVE_INDEX"), 1);
  // Null means that the key is absent, not that it was saved as false.
  EXPECT_EQ(Saved("SaveFile.es3", "is_game_rated"), nullptr);
  const nlohmann::json missions = Saved("SaveFile.es3", "last_active_daily_missions");
  EXPECT_EQ(missions.size(), 3u);
  for (const auto& [type, mission] : missions.items()) EXPECT_FALSE(mission["isCompleted"]) << type;
}

TEST_F(RewardRunsTest, AnUnknownScreenIsReportedAndTheGameGoesOn) {
  SkateOutcome run = RunSkate(folder.path / "run", "",
                              "--headless --frames 5 --save-dir " + folder.path.string() +
                                  " --screen NoSuchScreen");
  // Only a message on the error stream tells of the wrong name; the exit code stays that of a
  // normal run.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("Can't find screen NoSuchScreen"), std::string::npos) << run.err;
}

}  // namespace
