// The game binary played by replays that tap the phone controls, and the shipped replays
// played on screens of other shapes: their taps must land on the same buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

class PhoneReplays : public ::testing::TestWithParam<const char*> {
 protected:
  PhoneReplays() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    dir = fs::path(SKATE_BINARY_DIR) / "phone_replays" / name;
    fs::remove_all(dir);
  }
  ~PhoneReplays() override { fs::remove_all(dir); }

  SkateOutcome Play(const std::string& replay, int frames) {
    return RunSkate(dir, "",
                    "--headless --quiet --print-events --size " + std::string(GetParam()) +
                        " --frames " + std::to_string(frames) + " --save-dir " +
                        (dir / "save").string() + " --input " +
                        (fs::path(SKATE_SOURCE_DIR) / "tests/replays" / replay).string());
  }
  static size_t Count(const std::string& out, const std::string& text) {
    size_t count = 0;
    for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
    return count;
  }

  fs::path dir;
};

}  // namespace

// Pause, sound off, resume; pause, back to the menu; settings, music off, close; start again.
TEST_P(PhoneReplays, PauseMenuAndSettingsButtons) {
  SkateOutcome run = Play("pause-and-settings.txt", 520);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Count(run.out, "\"name\":\"level_start\""), 2u) << run.out;
  EXPECT_EQ(Count(run.out, "\"name\":\"level_finish\""), 0u)
      << "the run was left through the pause popup, not lost:\n"
      << run.out;
  const std::string saved = ReadWholeFile(dir / "save" / "saves" / "SaveFile.es3");
  for (const char* key : {"is_sfx_enabled", "is_audio_enabled"}) {
    const size_t at = saved.find(key);
    ASSERT_NE(at, std::string::npos) << key << " not saved:\n" << saved;
    EXPECT_NE(saved.find("\"value\": false", at), std::string::npos) << key << ":\n" << saved;
  }
}

// The first level won as the shipped replay plays it: the next-level button pays and brings
// the menu, whose start button starts the second level.
TEST_P(PhoneReplays, TheFirstLevelWinTapsItsButtons) {
  SkateOutcome run = Play("first-level-win.txt", 1860);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const size_t finish = run.out.find("\"name\":\"level_finish\"");
  ASSERT_NE(finish, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"value\":true", finish), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"value\":\"Level2\"", finish), std::string::npos)
      << "the menu's start button was not hit:\n"
      << run.out;
  const std::string currencies = ReadWholeFile(dir / "save" / "saves" / "\u0421urrenciesData.es3");
  // Three coins picked up on the track and two air spins at 10 each.
  EXPECT_NE(currencies.find("\"value\": 46"), std::string::npos)
      << "the next-level button did not pay:\n"
      << currencies;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneReplays,
                         ::testing::Values("1080x1920", "1080x2520", "1280x720", "720x1280"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return "Screen" + name;
                         });
