// Plays the shipped replays through the game binary on the real assets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

class ReplayRun : public ::testing::Test {
 protected:
  ReplayRun() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(SKATE_BINARY_DIR) / "replay_runs" / info->name();
    fs::remove_all(dir);
  }
  ~ReplayRun() override { fs::remove_all(dir); }

  SkateOutcome Play(const std::string& replay, int frames) {
    return RunSkate(dir, "",
                    "--headless --quiet --print-events --frames " + std::to_string(frames) +
                        " --save-dir " + (dir / "save").string() + " --input " +
                        (fs::path(SKATE_SOURCE_DIR) / "tests/replays" / replay).string());
  }
  // The index of the first printed analytics line naming `event` at or after `from`.
  static size_t Find(const std::string& out, const std::string& event, size_t from = 0) {
    return out.find("\"name\":\"" + event + "\"", from);
  }

  fs::path dir;
};

}  // namespace

TEST_F(ReplayRun, TwoLevelsWinTheFirstTakeTheVideoPayoutAndStartTheNext) {
  SkateOutcome run = Play("two-levels.txt", 3310);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string& out = run.out;
  size_t start = Find(out, "level_start");
  size_t finish = Find(out, "level_finish", start);
  size_t rewarded = out.find("\"value\":\"Rewarded\"", finish);
  size_t watched = Find(out, "video_ads_watch", finish);
  size_t interstitial = out.find("\"value\":\"Interstitial\"", watched);
  size_t next = Find(out, "level_start", finish);
  ASSERT_NE(start, std::string::npos) << out;
  EXPECT_NE(out.find("\"value\":\"Level4\"", start), std::string::npos);
  ASSERT_NE(finish, std::string::npos) << out;
  EXPECT_NE(out.find("{\"name\":\"result\",\"type\":\"bool\",\"value\":true}", finish),
            std::string::npos);
  EXPECT_NE(rewarded, std::string::npos) << out;
  EXPECT_NE(watched, std::string::npos) << out;
  EXPECT_NE(interstitial, std::string::npos) << out;
  ASSERT_NE(next, std::string::npos) << out;
  EXPECT_NE(out.find("\"value\":\"Level5\"", next), std::string::npos) << out;
  // The eleven coins picked up on the track, the two air spins and three kills (55) five times
  // over for the watched video, and the five coins on the ground at the start of the next level.
  std::string currencies = ReadWholeFile(dir / "save" / "saves" / "\u0421urrenciesData.es3");
  EXPECT_NE(currencies.find("\"value\": 291"), std::string::npos) << currencies;
}

TEST_F(ReplayRun, TheFirstLevelRideReachesTheFinishAndWins) {
  SkateOutcome run = Play("first-level-ride.txt", 1500);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  size_t finish = Find(run.out, "level_finish");
  ASSERT_NE(finish, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"value\":true", finish), std::string::npos) << run.out;
}

TEST_F(ReplayRun, WithoutAJumpTheRiderDiesOnTheBarrier) {
  SkateOutcome run = Play("first-level-barrier-death.txt", 600);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  size_t finish = Find(run.out, "level_finish");
  ASSERT_NE(finish, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("{\"name\":\"result\",\"type\":\"bool\",\"value\":false}", finish),
            std::string::npos)
      << run.out;
}
