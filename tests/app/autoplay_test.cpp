// The autoplay bot through the game binary on the shipped assets: it plays levels one after
// another in one process from a fresh save, as a player would, and quits after --levels N.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "course_builder/course_builder.h"
#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

class Autoplay : public ::testing::Test {
 protected:
  Autoplay() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(SKATE_BINARY_DIR) / "autoplay_runs" / info->name();
    fs::remove_all(dir);
  }
  ~Autoplay() override { fs::remove_all(dir); }

  SkateOutcome Play(const std::string& arguments) {
    return RunSkate(
        dir, "", "--headless --autoplay --save-dir " + (dir / "save").string() + " " + arguments);
  }
  // The bot's line for each level it played: "<name> won" or "<name> lost".
  static std::vector<std::string> Results(const std::string& out) {
    std::vector<std::string> results;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      // autoplay: level 3 Level3 won in 22.7 s
      std::istringstream words(line);
      std::string tag, level, number, name, verdict;
      words >> tag >> level >> number >> name >> verdict;
      if (tag == "autoplay:" && level == "level") results.push_back(name + " " + verdict);
    }
    return results;
  }
  int Saved(const char* file, const char* key) const {
    nlohmann::json saved =
        nlohmann::json::parse(ReadWholeFile(dir / "save" / "saves" / file), nullptr, false);
    if (saved.is_discarded()) return -1;
    return saved.value(nlohmann::json::json_pointer(std::string("/values/") + key + "/value"), -1);
  }

  fs::path dir;
};

}  // namespace

// The soak: thirty levels in one process (every shipped level, then the regular ones again in
// their loop) with no error in the log; under the sanitizers a leak fails the exit code.
TEST_F(Autoplay, WinsEveryLevelOfThirtyInOneProcessAndSavesTheProgress) {
  SkateOutcome run = Play("--levels 30");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("error:"), std::string::npos) << run.err;
  const std::vector<std::string> results = Results(run.out);
  ASSERT_EQ(results.size(), 30u) << run.out;
  for (size_t i = 0; i < results.size(); ++i) {
    // Levels 1 to 11 in order, then the regular levels 4 to 11 in their loop.
    const size_t level = i < 11 ? i + 1 : 4 + (i - 11) % 8;
    EXPECT_EQ(results[i], "Level" + std::to_string(level) + " won") << "run " << i + 1;
  }
  EXPECT_NE(run.out.find("autoplay: 30 of 30 levels won"), std::string::npos) << run.out;
  // Quitting pauses the app first, as a phone does, so the progress is on disk.
  EXPECT_EQ(Saved("SaveFile.es3", "completed_levels_count"), 30);
  EXPECT_GT(Saved("\u0421urrenciesData.es3", "CURRENCY_MAIN"), 0);
}

TEST_F(Autoplay, GoesOnFromTheSavedProgress) {
  ASSERT_EQ(Play("--levels 2").exitCode, 0);
  SkateOutcome again = Play("--levels 1");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(Results(again.out), std::vector<std::string>{"Level3 won"}) << again.out;
  EXPECT_EQ(Saved("SaveFile.es3", "completed_levels_count"), 3);
}

TEST_F(Autoplay, AfterALostRunItTriesAgain) {
  // The first level with a gap no jump clears, in a copy of the assets.
  const fs::path assets = dir / "assets";
  fs::create_directories(dir);
  fs::copy(fs::path(SKATE_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
  const fs::path coursePath = assets / "Courses" / "Level1.course";
  nlohmann::json course = nlohmann::json::parse(ReadWholeFile(coursePath));
  const nlohmann::json gap = {{"type", "gap"}, {"length", 30}};
  course["pieces"].insert(course["pieces"].begin() + 1, gap);
  std::ofstream(coursePath) << course.dump(1);
  std::vector<std::string> errors;
  for (const course_builder::OutputFile& file : course_builder::BuildAll(assets, errors)) {
    std::ofstream(assets / file.path) << file.text;
  }
  ASSERT_TRUE(errors.empty()) << errors.front();

  SkateOutcome run = Play("--levels 2 --assets " + assets.string());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Results(run.out), (std::vector<std::string>{"Level1 lost", "Level1 lost"})) << run.out;
  EXPECT_NE(run.out.find("autoplay: 0 of 2 levels won"), std::string::npos) << run.out;
  EXPECT_EQ(Saved("SaveFile.es3", "completed_levels_count"), -1);  // nothing completed
}

TEST_F(Autoplay, DecidesFromWhatIsDrawn) {
  // Barriers that stand in the way but are not drawn, in a copy of the assets: the bot does
  // not see the first one and rides into it.
  const fs::path assets = dir / "assets";
  fs::create_directories(dir);
  fs::copy(fs::path(SKATE_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
  const fs::path barrierPath = assets / "Prefabs" / "Track" / "Barrier.json";
  nlohmann::json barrier = nlohmann::json::parse(ReadWholeFile(barrierPath));
  auto& components = barrier["components"];
  components.erase(
      std::remove_if(components.begin(), components.end(),
                     [](const nlohmann::json& c) { return c["type"] == "MeshRenderer"; }),
      components.end());
  std::ofstream(barrierPath) << barrier.dump(1);

  SkateOutcome run = Play("--levels 1 --assets " + assets.string());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Results(run.out), std::vector<std::string>{"Level1 lost"}) << run.out;
}

TEST_F(Autoplay, OnlyTheBotDrivesThePointer) {
  struct Case {
    std::string arguments;
    std::string said;
  };
  const Case cases[] = {
      {"--headless --levels 3", "--levels needs --autoplay"},
      {"--headless --autoplay --input " + (dir / "none.txt").string(), "give one"},
  };
  for (const Case& c : cases) {
    SkateOutcome run = RunSkate(dir, "", c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.arguments << ": " << run.err;
  }
}
