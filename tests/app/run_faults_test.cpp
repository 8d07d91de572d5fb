// Faults met at the game binary's start and end, on the shipped assets: a save folder that
// cannot be used, options that would lower saved progress, broken data files, no display,
// signals, and a win screen the app is closed on.
#include <gtest/gtest.h>
#include <signal.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

// The first level won: on the win screen from about 12.5 s; its next-level button is tapped at
// 16 s. 950 frames end on the win screen, before the tap.
constexpr const char* kWinReplay = "tests/replays/first-level-win.txt";
constexpr int kFramesOnTheWinScreen = 1560;
// Three coins picked up and two air spins at 10 each.
constexpr int kCoinsOfTheWin = 12 + 3 * 10;  // twelve coins and three air spins

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class RunFaults : public ::testing::Test {
 protected:
  RunFaults() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(SKATE_BINARY_DIR) / "run_faults" / info->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~RunFaults() override { fs::remove_all(dir); }

  fs::path Save() const { return dir / "save"; }
  SkateOutcome Skate(const std::string& arguments, const std::string& environment = "") const {
    return RunSkate(dir, environment, arguments);
  }
  SkateOutcome PlayTheWin(const std::string& extra = "") const {
    return Skate("--headless --print-events --frames " + std::to_string(kFramesOnTheWinScreen) +
                 " --save-dir " + Save().string() + " --input " +
                 (fs::path(SKATE_SOURCE_DIR) / kWinReplay).string() + " " + extra);
  }
  // A saved int of the save library, or -1 when the file or the key is missing.
  int Saved(const std::string& file, const std::string& key) const {
    nlohmann::json saved =
        nlohmann::json::parse(ReadWholeFile(Save() / "saves" / file), nullptr, false);
    if (saved.is_discarded()) return -1;
    return saved.value(nlohmann::json::json_pointer("/values/" + key + "/value"), -1);
  }
  int SavedCoins() const { return Saved("\u0421urrenciesData.es3", "CURRENCY_MAIN"); }
  int SavedLevels() const { return Saved("SaveFile.es3", "completed_levels_count"); }
  void SaveLevels(int count) const {
    fs::create_directories(Save() / "saves");
    nlohmann::json file = {
        {"format", "skate-values"},
        {"version", 1},
        {"values", {{"completed_levels_count", {{"type", "int"}, {"value", count}}}}}};
    std::ofstream(Save() / "saves" / "SaveFile.es3") << file.dump(2);
  }
  // A copy of the shipped assets whose `copied` folder is a real copy (the rest linked).
  fs::path AssetsCopy(const fs::path& copied = "Settings") const {
    const fs::path shipped = fs::path(SKATE_SOURCE_DIR) / "assets";
    const fs::path copy = dir / "assets";
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
      if (entry.path().filename() == copied) {
        fs::copy(entry.path(), copy / copied, fs::copy_options::recursive);
      } else {
        fs::create_symlink(entry.path(), copy / entry.path().filename());
      }
    }
    return copy;
  }

  fs::path dir;
};

TEST_F(RunFaults, AnUnusableSaveFolderIsOneWarningAndTheGamePlaysOnPrintingItsEvents) {
  fs::path file = dir / "a-file";
  std::ofstream(file) << "not a folder";
  fs::path locked = dir / "locked";
  fs::create_directories(locked);
  // Root may write anywhere a mode allows nothing; an immutable folder refuses it too.
  const bool immutable = geteuid() == 0;
  ASSERT_EQ(std::system(((immutable ? "chattr +i " : "chmod 500 ") + locked.string()).c_str()), 0);
  struct Case {
    fs::path folder;
    std::string reason;
  };
  const Case cases[] = {
      {file, "a file is in its place"},
      {file / "sub" / "save", "it cannot be created: Not a directory"},
      {locked, "nothing can be written in it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    SkateOutcome run =
        Skate("--headless --print-events --frames 400 --save-dir " + c.folder.string() +
              " --input " + (fs::path(SKATE_SOURCE_DIR) / kWinReplay).string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // One line: the folder, the reason (with the system's words for it), the consequence.
    EXPECT_EQ(LinesOf(run.err).size(), 1u) << run.err;
    EXPECT_EQ(
        run.err.rfind(
            "warning: the save folder '" + c.folder.string() + "' cannot be used (" + c.reason, 0),
        0u)
        << run.err;
    EXPECT_TRUE(run.err.ends_with("): progress will not be saved\n")) << run.err;
    EXPECT_NE(run.out.find("\"name\":\"level_start\""), std::string::npos) << run.out;
  }
  std::system(((immutable ? "chattr -i " : "chmod 700 ") + locked.string()).c_str());
}

TEST_F(RunFaults, PrintedEventsArePureJsonLines) {
  SkateOutcome run = PlayTheWin();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines = LinesOf(run.out);
  ASSERT_GE(lines.size(), 2u) << "the level's start and finish";
  for (const std::string& line : lines) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(event.is_object()) << line;
    EXPECT_TRUE(event["name"].is_string() && event["time"].is_number() &&
                event["parameters"].is_array())
        << line;
  }
}

// Closed on the win screen before its button is tapped: the run's spins are paid (and the
// coins picked up kept); the next start pays nothing more.
TEST_F(RunFaults, TheWinScreensRewardIsPaidWhenTheAppIsClosedOnIt) {
  SkateOutcome run = PlayTheWin();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_NE(run.out.find("\"name\":\"level_finish\""), std::string::npos) << run.out;
  EXPECT_EQ(SavedCoins(), kCoinsOfTheWin);
  EXPECT_EQ(SavedLevels(), 1);
  SkateOutcome again = Skate("--headless --frames 30 --save-dir " + Save().string());
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(SavedCoins(), kCoinsOfTheWin);
}

// The replay's "# level 0" and --level 0 play the first level again; a win there does not
// take the saved counter from 3 back to 1, and neither does a run without a win.
TEST_F(RunFaults, ALevelOptionPlaysTheLevelWithoutLoweringSavedProgress) {
  SaveLevels(3);
  SkateOutcome won = PlayTheWin();
  ASSERT_EQ(won.exitCode, 0) << won.err;
  EXPECT_NE(won.out.find("\"value\":\"Level1\""), std::string::npos) << "the first level";
  EXPECT_EQ(SavedLevels(), 3);
  EXPECT_EQ(SavedCoins(), kCoinsOfTheWin) << "the win still pays";

  SkateOutcome plain = Skate("--headless --frames 30 --level 0 --save-dir " + Save().string());
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(SavedLevels(), 3);
}

TEST_F(RunFaults, ABrokenOrMissingDataFileIsNamedOnStderrAndOnTheScreenAndExits1) {
  struct Case {
    std::string name;
    std::string said;
  };
  const Case cases[] = {
      {"truncated", "Settings/LevelsSettings.json: syntax error at line "},
      {"missing",
       "Settings/LevelsSettings.json: the file does not exist (Scenes/Main.json refers to it)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "assets");
    const fs::path assets = AssetsCopy();
    const fs::path levels = assets / "Settings" / "LevelsSettings.json";
    if (c.name == "missing") {
      fs::remove(levels);
    } else {
      fs::resize_file(levels, fs::file_size(levels) / 2);
    }
    const std::string common =
        "--quiet --frames 30 --assets " + assets.string() + " --save-dir " + Save().string() + " ";
    SkateOutcome headless = Skate(common + "--headless");
    EXPECT_EQ(headless.exitCode, 1);
    EXPECT_NE(headless.err.find("skate: the game cannot run: a data file it needs is missing or "
                                "broken:\n  " +
                                c.said),
              std::string::npos)
        << headless.err;

    const fs::path png = dir / (c.name + ".png");
    SkateOutcome shot = Skate(common + "--screenshot " + png.string());
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_NE(shot.err.find(c.said), std::string::npos) << shot.err;
    // The message's dark red panel covers the screen, the text in white on it.
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "the screenshot shows the reason";
    int white = 0;
    for (int i = 0; i < w * h; ++i) white += pixels[3 * i] > 200 && pixels[3 * i + 2] > 200;
    EXPECT_TRUE(pixels[0] < 60 && pixels[1] < 10 && pixels[2] < 10) << int(pixels[0]);
    EXPECT_GT(white, 1000) << "the message is drawn";
    stbi_image_free(pixels);
  }
}

// Level files are read when their level is first played: a broken one stops the game when a
// player reaches it, not before; a level file that is not there at all is named at start.
TEST_F(RunFaults, ABrokenLevelFileIsNamedWhenItsLevelIsPlayedAndAMissingOneAtStart) {
  const fs::path assets = AssetsCopy("Prefabs");
  const fs::path third = assets / "Prefabs" / "Levels" / "Level3.json";
  fs::resize_file(third, fs::file_size(third) / 2);
  const std::string common =
      "--headless --quiet --frames 30 --assets " + assets.string() + " --save-dir " +
      Save().string() + " ";
  const std::string cannotRun =
      "skate: the game cannot run: a data file it needs is missing or broken:\n  ";

  SkateOutcome first = Skate(common);
  EXPECT_EQ(first.exitCode, 0) << first.err;
  SkateOutcome third_level = Skate(common + "--level 2");
  EXPECT_EQ(third_level.exitCode, 1);
  EXPECT_NE(third_level.err.find(cannotRun + "Prefabs/Levels/Level3.json: syntax error at line "),
            std::string::npos)
      << third_level.err;

  fs::remove(third);
  SkateOutcome missing = Skate(common);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find(cannotRun + "Prefabs/Levels/Level3.json: the file does not exist "
                                         "(Settings/LevelsSettings.json refers to it)"),
            std::string::npos)
      << missing.err;
}

TEST_F(RunFaults, AWindowRunWithoutADisplayExits1SayingSo) {
  SkateOutcome run = Skate("--frames 30 --save-dir " + Save().string(),
                           "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("skate: there is no display to open the game window on"),
            std::string::npos)
      << run.err;
}

// Ctrl+C, SIGTERM and SIGHUP pause the game (saving what it holds) and end it with 0. The game
// runs without a frame limit; the signal is sent once the replayed start of the level has
// written its analytics event (the game is running by then), so the verdict does not depend on
// the machine's speed.
TEST_F(RunFaults, StopSignalsSaveAndQuitNormally) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    fs::remove_all(Save());
    const std::string replay = (fs::path(SKATE_SOURCE_DIR) / kWinReplay).string();
    pid_t child = SpawnSkate(
        {"--headless", "--quiet", "--save-dir", Save().string(), "--input", replay}, false);
    ASSERT_GT(child, 0);
    // Only a guard against a game that never starts.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const fs::path events = Save() / "analytics" / "events.jsonl";
    while (!fs::exists(events) && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(events));
    ASSERT_EQ(kill(child, sig), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_GE(SavedCoins(), 0) << "the balance was saved on the way out";
  }
}

}  // namespace
