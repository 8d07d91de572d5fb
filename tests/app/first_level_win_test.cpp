// Plays tests/replays/first-level-win.txt through the game binary on the shipped assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

class FirstLevelWin : public ::testing::Test {
 protected:
  // The replay's course: the start, the coins above and along the track, three held spins (over
  // the two barriers and in the springboard's flight), the win, the win screen's next-level
  // button and the next level's start; the run ends just after that.
  static constexpr int kFrames = 1860;
  // The coins picked up on the track and the win screen's pay for the air spins (10 a spin).
  static constexpr int kCoinsOfOneRun = 46;

  FirstLevelWin() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(SKATE_BINARY_DIR) / "course_runs" / info->name();
    fs::remove_all(dir);
  }
  ~FirstLevelWin() override { fs::remove_all(dir); }

  SkateOutcome Play() {
    return RunSkate(
        dir, "",
        "--headless --quiet --print-events --frames " + std::to_string(kFrames) + " --save-dir " +
            (dir / "save").string() + " --input " +
            (fs::path(SKATE_SOURCE_DIR) / "tests/replays/first-level-win.txt").string());
  }
  // The main currency as saved, or -1 when the file or the key is missing.
  int SavedCoins() const {
    std::string text = ReadWholeFile(dir / "save" / "saves" / "\u0421urrenciesData.es3");
    nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    if (saved.is_discarded()) return -1;
    return saved.value("/values/CURRENCY_MAIN/value"_json_pointer, -1);
  }
  static size_t Find(const std::string& out, const std::string& event, size_t from = 0) {
    return out.find("\"name\":\"" + event + "\"", from);
  }

  fs::path dir;
};

}  // namespace

TEST_F(FirstLevelWin, TheSpringboardCoinsAndSpinsWinTheLevelAndTheWinScreenLeadsOn) {
  SkateOutcome run = Play();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string& out = run.out;
  size_t start = Find(out, "level_start");
  ASSERT_NE(start, std::string::npos) << out;
  EXPECT_NE(out.find("\"value\":\"Level1\"", start), std::string::npos) << out;
  size_t finish = Find(out, "level_finish", start);
  ASSERT_NE(finish, std::string::npos) << out;
  EXPECT_NE(out.find("{\"name\":\"result\",\"type\":\"bool\",\"value\":true}", finish),
            std::string::npos)
      << out;
  // The win screen's next-level button brought the menu, whose start button started Level2.
  size_t next = Find(out, "level_start", finish);
  ASSERT_NE(next, std::string::npos) << out;
  EXPECT_NE(out.find("\"value\":\"Level2\"", next), std::string::npos) << out;
  EXPECT_EQ(SavedCoins(), kCoinsOfOneRun);
}

TEST_F(FirstLevelWin, TheCoinsAreKeptForTheNextStartOfTheGame) {
  ASSERT_EQ(Play().exitCode, 0);
  ASSERT_EQ(SavedCoins(), kCoinsOfOneRun);
  // The same save folder: the balance is read back and the second run adds to it.
  SkateOutcome again = Play();
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(SavedCoins(), 2 * kCoinsOfOneRun);
}
