// Runs the built game binary as a process, the way players, the bot and CI start it.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

using Outcome = SkateOutcome;

// A scene: a camera looking at a red box on a blue background, and a toggle in the lower
// left of the 1080 x 1920 screen (a white square, its green check inside) that a click at
// (240, 360) switches off.
constexpr const char* kScene = R"([
  {"name": "Camera", "position": [0, 0, -5],
   "components": [{"type": "Camera", "fields": {"backgroundColor": [0, 0, 1]}}]},
  {"name": "Box", "components": [{"type": "MeshRenderer", "fields": {"color": [1, 0, 0]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "Toggle", "components": [
        {"type": "RectTransform",
         "fields": {"anchoredPosition": [-300, -600], "sizeDelta": [200, 200]}},
        {"type": "Image"},
        {"type": "Toggle", "fields": {"isOn": true, "checkGraphic": {"ref": 7}}}],
      "children": [
        {"name": "Check", "id": 7, "components": [
           {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
           {"type": "Image", "fields": {"color": [0, 1, 0], "raycastTarget": false}}]}]}]}
])";

class SkateBinary : public ::testing::Test {
 protected:
  SkateBinary() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(SKATE_BINARY_DIR) / "app_tests" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "assets" / "Scenes");
  }
  ~SkateBinary() override { fs::remove_all(dir_); }

  fs::path Assets() const { return dir_ / "assets"; }
  fs::path File(const std::string& name) const { return dir_ / name; }
  void Write(const fs::path& file, const std::string& text) const {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  void WriteScene() const { Write(Assets() / "Scenes" / "Main.json", kScene); }

  Outcome Skate(const std::string& arguments) const { return Skate("", arguments); }
  // With `environment` ("NAME=value ...") set for the game only.
  Outcome Skate(const std::string& environment, const std::string& arguments) const {
    return RunSkate(dir_, environment, arguments);
  }

 private:
  fs::path dir_;
};

struct Rgb {
  int r, g, b;
};

// A pixel of a PNG, x from the left and y from the bottom (as the game's screen counts).
Rgb PixelOf(const fs::path& png, int x, int y) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
  if (!data) return {-1, -1, -1};
  size_t i = (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 3;
  Rgb rgb{data[i], data[i + 1], data[i + 2]};
  stbi_image_free(data);
  return rgb;
}

}  // namespace

TEST_F(SkateBinary, HeadlessRunOfAFewFramesEndsNormally) {
  WriteScene();
  Outcome run = Skate("--headless --frames 30 --seed 5 --save-dir " + File("save").string() +
                      " --assets " + Assets().string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "") << "a clean scene loads without a warning";
}

TEST_F(SkateBinary, WindowRunGoesOnWhenNoSoundDeviceOpens) {
  WriteScene();
  // A source that plays at once, so the speakers are asked for in the first frame.
  fs::create_directories(Assets() / "Sounds");
  fs::copy_file(fs::path(SKATE_SOURCE_DIR) / "assets" / "Sounds" / "jump.wav",
                Assets() / "Sounds" / "jump.wav");
  Write(Assets() / "Scenes" / "Main.json", R"([{"name": "Music", "components": [
    {"type": "AudioSource", "fields": {"clip": {"clip": "Sounds/jump"}, "loop": true,
     "playOnAwake": true}}]}])");
  // The window drawn off screen, asked for by name (without a display the game refuses to
  // pick that driver itself).
  Outcome run =
      Skate("SDL_AUDIODRIVER=no-such-driver SDL_VIDEODRIVER=offscreen",
            "--frames 20 --save-dir " + File("save").string() + " --assets " + Assets().string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("Audio output unavailable"), std::string::npos)
      << "the fallback is reported: " << run.err;
}

TEST_F(SkateBinary, ScreenshotShowsTheSceneAndTheReplayedClick) {
  WriteScene();
  const std::string common = "--frames 20 --save-dir " + File("save").string() + " --assets " +
                             Assets().string() + " --screenshot ";
  Outcome untouched = Skate(common + File("untouched.png").string());
  ASSERT_EQ(untouched.exitCode, 0) << untouched.err;

  Write(File("click.txt"), "# level 3\n0.10 down 240 360\n0.15 up 240 360\n");
  Outcome clicked =
      Skate(common + File("clicked.png").string() + " --input " + File("click.txt").string());
  ASSERT_EQ(clicked.exitCode, 0) << clicked.err;

  for (const char* name : {"untouched.png", "clicked.png"}) {
    Rgb centre = PixelOf(File(name), 540, 960);
    EXPECT_TRUE(centre.r > 150 && centre.g < 60 && centre.b < 60) << name << ": the red box";
    Rgb corner = PixelOf(File(name), 1070, 1910);
    EXPECT_TRUE(corner.b > 150 && corner.r < 60) << name << ": the camera's background";
  }
  Rgb before = PixelOf(File("untouched.png"), 240, 360);
  Rgb after = PixelOf(File("clicked.png"), 240, 360);
  EXPECT_TRUE(before.g > 150 && before.r < 60) << "the check is on: " << before.r;
  EXPECT_TRUE(after.r > 200 && after.g > 200 && after.b > 200) << "the click turned it off";
}

TEST_F(SkateBinary, ValidateListsEachProblemAndFailsOnlyWhenThereIsOne) {
  WriteScene();
  Outcome clean = Skate("--validate --assets " + Assets().string());
  EXPECT_EQ(clean.exitCode, 0) << clean.out << clean.err;
  EXPECT_EQ(clean.out, "");

  Write(Assets() / "Prefabs" / "Broken.json",
        R"({"components": [{"type": "MeshRenderer", "fields": {"mesh": "Torus", "size": 2}}]})");
  Outcome broken = Skate("--validate --assets " + Assets().string());
  EXPECT_EQ(broken.exitCode, 1);
  std::istringstream lines(broken.out);
  std::string first, second, third;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_FALSE(std::getline(lines, third)) << broken.out;
  EXPECT_NE(first.find("Prefabs/Broken.json"), std::string::npos) << first;
  EXPECT_NE(first.find("mesh"), std::string::npos) << first;
  EXPECT_NE(second.find("size"), std::string::npos) << second;
}

TEST_F(SkateBinary, ValidateReportsNumbersOutsideTheirRange) {
  WriteScene();
  Write(Assets() / "Settings" / "Odd.json",
        R"({"type": "GameSettings", "fields": {"_mainCurrencyPerSpin": -10}})");
  Write(Assets() / "Prefabs" / "Odd.json", R"({"name": "Odd", "components": [
      {"type": "HealthComponent", "fields": {"_startHealth": -1}},
      {"type": "DirectionalBullet", "fields": {"_speed": 1e30}},
      {"type": "AutoTargetingGun", "fields": {"_startBulletsCount": -5}}]})");
  Outcome run = Skate("--validate --assets " + Assets().string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "Prefabs/Odd.json: Odd: HealthComponent._startHealth: value -1 is outside its range: "
            "it must be at least 1\n"
            "Prefabs/Odd.json: Odd: DirectionalBullet._speed: value 1e+30 is outside its range: "
            "it must be between 0 and 10000\n"
            "Prefabs/Odd.json: Odd: AutoTargetingGun._startBulletsCount: value -5 is outside its "
            "range: it must be at least 0\n"
            "Settings/Odd.json: GameSettings: _mainCurrencyPerSpin: value -10 is outside its "
            "range: it must be at least 0\n");
}

TEST_F(SkateBinary, ValidateChecksLayerNamesAgainstTheProjectsPhysicsSettings) {
  WriteScene();
  Write(Assets() / "Settings" / "PhysicsSettings.json", R"({"type": "PhysicsSettings", "fields": {
      "layers": ["Default", "Rider"], "ignoredLayerPairs": [["Rider", "Lava"]]}})");
  Write(Assets() / "Prefabs" / "Odd.json",
        R"({"name": "Odd", "children": [{"name": "Rails", "layer": "Railing"},
                                        {"name": "Seat", "layer": "Rider"}]})");
  Outcome run = Skate("--validate --assets " + Assets().string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "Prefabs/Odd.json: Odd/Rails: layer: unknown layer \"Railing\"\n"
            "Settings/PhysicsSettings.json: PhysicsSettings: ignoredLayerPairs[0]: \"Lava\" names "
            "no layer (see \"layers\")\n");
}

TEST_F(SkateBinary, CommandLineMistakesAreRefusedWithAReason) {
  Write(File("a-file.txt"), "not a folder");
  struct Case {
    std::string arguments;
    std::string said;
  };
  const Case cases[] = {
      {"--headless --frames many", "--frames needs a whole number"},
      {"--headless --frames 1 --input " + File("none.txt").string(), "does not exist"},
      {"--headless --frames 1 --assets " + File("nowhere").string(), "does not exist"},
      {"--headless --frames 1 --input " + Assets().string(), "is not a file"},
      {"--headless --frames 1 --assets " + File("a-file.txt").string(), "is not a folder"},
      {"--screenshot " + File("x.png").string(), "--screenshot needs --frames N"},
      {"--screenshot " + File("x.png").string() + " --frames 0", "at least one frame"},
      {"--fly", "unknown option --fly"},
      {"--headless --frames 1 --level 2147483647", "--level needs a whole number from 0 to"},
      {"--headless --frames 1 --level -1", "--level needs a whole number from 0 to"},
      {"--validate --assets " + File("nowhere").string(), "the assets folder"},
      {"--headless --frames 1 --now 2027-13-01T00:00:00", "--now needs a local date and time"},
  };
  for (const Case& c : cases) {
    Outcome run = Skate(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.arguments << ": " << run.err;
  }
}

TEST_F(SkateBinary, AMalformedReplayLineIsSkippedWithAWarningUnlessQuiet) {
  WriteScene();
  Write(File("replay.txt"), "0.1 down 10 10\n0.2 sideways 10 10\n0.3 up 10 10\n");
  const std::string arguments = "--headless --frames 30 --assets " + Assets().string() +
                                " --save-dir " + File("save").string() + " --input " +
                                File("replay.txt").string();
  Outcome run = Skate(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("warning: replay " + File("replay.txt").string() +
                         ": line 2: expected '<seconds> down|up <x> <y>' (skipped)\n"),
            std::string::npos)
      << run.err;
  Outcome quiet = Skate(arguments + " --quiet");
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.err, "");
}

TEST_F(SkateBinary, AMissingSceneIsReportedAndTheRunFails) {
  fs::remove(Assets() / "Scenes" / "Main.json");
  Outcome run = Skate("--headless --frames 5 --assets " + Assets().string() + " --save-dir " +
                      File("save").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Scenes/Main.json: the scene's file does not exist"), std::string::npos)
      << run.err;
}

TEST_F(SkateBinary, HelpDescribesEveryOptionTheReadmeListsAndNoOther) {
  Outcome help = Skate("--help");
  ASSERT_EQ(help.exitCode, 0);
  // The options of the README's table: its rows start with | `--name
  std::set<std::string> readme, described;
  std::istringstream lines(ReadWholeFile(fs::path(SKATE_SOURCE_DIR) / "README.md"));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| `--", 0) == 0) readme.insert(line.substr(3, line.find_first_of(" `", 5) - 3));
  }
  // The help's descriptions: lines starting with two spaces and the option.
  std::istringstream text(help.out);
  for (std::string line; std::getline(text, line);) {
    if (line.rfind("  --", 0) == 0) described.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  EXPECT_GE(readme.size(), 12u);
  EXPECT_EQ(described, readme);
}
