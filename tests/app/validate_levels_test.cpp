// The validator's checks of the levels, through the game binary: the shipped assets pass, and
// each kind of broken level in a copy of them is named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class ValidateLevels : public ::testing::Test {
 protected:
  ValidateLevels() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::path(SKATE_BINARY_DIR) / "validate_levels" / info->name();
    fs::remove_all(dir);
  }
  ~ValidateLevels() override { fs::remove_all(dir); }

  fs::path Copy(const std::string& name) {
    fs::path copy = dir / name;
    fs::create_directories(dir);
    fs::copy(fs::path(SKATE_SOURCE_DIR) / "assets", copy, fs::copy_options::recursive);
    return copy;
  }
  static json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
  }
  static void Write(const fs::path& file, const json& value) {
    std::ofstream(file) << value.dump(2);
  }
  // Calls `change` on every object of the template tree named `name`.
  static void Edit(json& object, const std::string& name,
                   const std::function<void(json&)>& change) {
    if (object.value("name", "") == name) change(object);
    if (object.contains("children")) {
      for (json& child : object["children"]) Edit(child, name, change);
    }
  }

  fs::path dir;
};

}  // namespace

TEST_F(ValidateLevels, TheShippedLevelsPass) {
  SkateOutcome run = RunSkate(dir, "", "--validate");
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(ValidateLevels, EachBrokenLevelIsNamed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    const char* said;
  };
  const fs::path level = fs::path("Prefabs") / "Levels" / "Level5.json";
  auto editLevel = [level](const std::string& object, std::function<void(json&)> change) {
    return [level, object, change](const fs::path& assets) {
      json template_ = Read(assets / level);
      Edit(template_, object, change);
      Write(assets / level, template_);
    };
  };
  auto attackField = [](const char* field, json value) {
    return [field, value](json& attack) { attack["overrides"][0]["fields"][field] = value; };
  };
  const Case cases[] = {
      {"stale",
       [](const fs::path& assets) {
         json course = Read(assets / "Courses" / "Level5.course");
         course["look"]["sky"] = "#000000";
         Write(assets / "Courses" / "Level5.course", course);
       },
       "Prefabs/Levels/Level5.json: differs from what the courses build"},
      {"unlisted",
       [level](const fs::path& assets) {
         fs::copy_file(assets / level, assets / "Prefabs" / "Levels" / "Level99.json");
       },
       "Level99.json: not listed in Settings/LevelsSettings.json, so no player reaches it"},
      {"camera", editLevel("Attack25", attackField("_cameraType", "DroneCamera")),
       "AttackTrigger: the camera has no setup named \"DroneCamera\""},
      {"twice",
       editLevel("Attack25",
                 [](json& attack) {
                   json& enemies = attack["overrides"][0]["fields"]["_triggerEnemies"];
                   enemies.push_back(enemies[0]);
                 }),
       "AttackTrigger: _triggerEnemies lists Enemy1 more than once"},
      {"landing",
       editLevel("SpringBoard24",
                 [](json& board) {
                   board["overrides"].push_back(
                       {{"path", "TakeOff"},
                        {"type", "SpringBoardTrigger"},
                        {"fields", {{"_springBoardParameter", {{"LandingObject", nullptr}}}}}});
                 }),
       "SpringBoardTrigger: no LandingObject"},
  };
  for (const Case& c : cases) {
    const fs::path assets = Copy(c.name);
    c.breakIt(assets);
    SkateOutcome run = RunSkate(dir, "", "--validate --assets " + assets.string());
    EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.out;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << c.name << ": " << run.out;
  }
}
