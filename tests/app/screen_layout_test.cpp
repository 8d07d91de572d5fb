// The shipped screens laid out at phone and desktop shapes: the real scene plays the shipped
// replays (their taps mapped to the shape as a replay in a window is) to the menu, a riding
// hint, the win and the lose screen, and at each the named elements must lie inside the screen
// without overlapping each other or the rider.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/player.h"
#include "features/privacy/privacy_policy_popup.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "platform/assets/scene_loader.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/start_options.h"
#include "platform/input/pointer_replay.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/storage/storage_system.h"
#include "platform/ui/ui_system.h"
#include "register_types.h"
#include "replay_input.h"
#include "support/platform/layout_check.h"
#include "support/platform/test_save_folder.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"
#include "ui/game/pause_popup.h"
#include "ui/game/quit_popup.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/result_win_screen.h"
#include "ui/game/settings_popup.h"
#include "ui/game/universal_screen.h"

using namespace platform;

namespace {

struct Shape {
  const char* name;
  int width;
  int height;
};

// The phone the layout is made for, a tall phone, a desktop window, and the shapes a window
// can be dragged to on the way (square, ultra-wide).
const Shape kShapes[] = {{"Phone9x16", 1080, 1920},
                         {"TallPhone9x21", 1080, 2520},
                         {"Landscape16x9", 1280, 720},
                         {"Square", 900, 900},
                         {"UltraWide21x9", 2520, 1080}};

// The hint of the overlay that is up, or none.
Transform* ShownHint(GameScreen& game) {
  Transform* overlay = game.transform()->Find("TutorialOverlay");
  if (!overlay) return nullptr;
  for (Transform* hint : overlay->Children()) {
    if (hint->gameObject()->ActiveInHierarchy()) return hint;
  }
  return nullptr;
}

class ScreenLayout : public ::testing::TestWithParam<Shape> {
 protected:
  ScreenLayout() {
    StorageSystem::SetFolder(folder.path);
    RegisterAllTypes(TypeRegistry::Global());
    engine = std::make_unique<Engine>();
    engine->GetSystem<UISystem>().SetScreenSize(GetParam().width, GetParam().height);
  }
  ~ScreenLayout() override {
    engine.reset();
    StartOptions::Current().levelOverride.reset();
  }

  // Starts the game playing the shipped replay `name` (from its level).
  void Play(const std::string& name) {
    std::vector<std::string> problems;
    PointerReplay replay = PointerReplay::Load(
        (std::filesystem::path(SKATE_SOURCE_DIR) / "tests/replays" / name).string(), problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    StartOptions::Current().levelOverride = replay.level;
    engine->GetSystem<ReplayInput>().SetEvents(std::move(replay.events));
    SceneLoader::Load("Scenes/Main");
  }

  template <class Predicate>
  bool RunUntil(Predicate done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine->StepFrames(1);
    return done();
  }

  ScreensManager& Screens() { return ScreensManager::Instance(); }
  Vector2 ScreenSize() { return engine->GetSystem<UISystem>().ScreenSize(); }

  // Plays until the win screen or `frames` frames, checking the riding HUD in the frame after
  // each hint comes up (its animation has begun); returns the hints seen, in order.
  std::vector<std::string> CheckHintsUntilTheWin(int frames) {
    std::vector<std::string> hintsSeen;
    for (int frame = 0; frame < frames && !Screens().GetCurrentScreen<ResultWinScreen>(); ++frame) {
      engine->StepFrames(1);
      auto* game = Screens().GetCurrentScreen<GameScreen>();
      Transform* hint = game ? ShownHint(*game) : nullptr;
      if (!hint || std::ranges::count(hintsSeen, hint->gameObject()->Name())) continue;
      hintsSeen.push_back(hint->gameObject()->Name());
      engine->StepFrames(1);
      LayoutCheck check = Check();
      check.Elements(*game->transform(), {"Hud/LevelProgress", "TimingBar"})
          .Elements(*hint, {"Message", "Ripple"})
          .Area("rider", RiderOnScreen());
      // The pause button is away during an attack.
      if (Transform* pause = game->transform()->Find("Hud/PauseButton");
          pause && pause->gameObject()->ActiveInHierarchy()) {
        check.Element(*game->transform(), "Hud/PauseButton");
      }
      EXPECT_TRUE(check.Holds()) << "the " << hintsSeen.back() << " hint";
    }
    return hintsSeen;
  }

  // The checker with the currency header, shown above every game screen.
  LayoutCheck Check() {
    LayoutCheck check(ScreenSize());
    auto* header = Screens().GetUniversalScreen<UniversalScreen>();
    EXPECT_NE(header, nullptr);
    if (header) check.Element(*header->transform(), "SafeArea/MainCounter");
    return check;
  }

  // The rider's bounds on screen: a box 0.8 m wide and 1.9 m high around its feet.
  Rect RiderOnScreen() {
    Player* player = LevelsManager::Instance().CurrentLevel()->Player();
    Camera* camera = Camera::Main();
    EXPECT_NE(camera, nullptr);
    if (!camera || !player) return {};
    const Vector3 feet = player->transform()->Position();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (float dx : {-0.4f, 0.4f}) {
      for (float dy : {0.0f, 1.9f}) {
        for (float dz : {-0.4f, 0.4f}) {
          const Vector3 p = camera->WorldToScreenPoint(feet + Vector3{dx, dy, dz}, ScreenSize());
          minX = std::min(minX, p.x);
          maxX = std::max(maxX, p.x);
          minY = std::min(minY, p.y);
          maxY = std::max(maxY, p.y);
        }
      }
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }

  TestSaveFolder folder;
  std::unique_ptr<Engine> engine;
};

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  return info.param.name;
}

}  // namespace

TEST_P(ScreenLayout, MenuRidingHintAndWinScreen) {
  Play("first-level-win.txt");
  engine->StepFrames(50);  // the menu has faded in
  auto* menu = Screens().GetCurrentScreen<MenuScreen>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Check()
                  .Elements(*menu->transform(),
                            {"SafeArea/Title", "SafeArea/LevelNumber", "SafeArea/StartButton",
                             "SafeArea/SettingsButton", "SafeArea/RewardsButton"})
                  .Area("rider", RiderOnScreen())
                  .Holds())
      << "the menu";

  // The replay's first tap starts the run; the timing bar explains itself at first.
  ASSERT_TRUE(RunUntil([&] { return Screens().GetCurrentScreen<GameScreen>() != nullptr; }, 120));
  engine->StepFrames(30);
  auto* game = Screens().GetCurrentScreen<GameScreen>();
  EXPECT_TRUE(Check()
                  .Elements(*game->transform(),
                            {"Hud/LevelProgress", "Hud/PauseButton", "TimingBar/Hint", "TimingBar"})
                  .Area("rider", RiderOnScreen())
                  .Holds())
      << "the start of the run";

  // The first level has one hint, at the barrier.
  EXPECT_EQ(CheckHintsUntilTheWin(1800), (std::vector<std::string>{"Barrier", "Railing"}));
  auto* win = Screens().GetCurrentScreen<ResultWinScreen>();
  ASSERT_NE(win, nullptr) << "the replay did not win";
  engine->StepFrames(40);  // faded in
  EXPECT_TRUE(Check()
                  .Elements(*win->transform(),
                            {"SafeArea/Title", "SafeArea/LevelNumber", "SafeArea/Rewards",
                             "SafeArea/AdButton", "SafeArea/NextButton"})
                  .Holds())
      << "the win screen";
  EXPECT_TRUE(LayoutCheck(ScreenSize())
                  .Elements(*win->transform()->Find("SafeArea/Rewards"),
                            {"Spins/Icon", "Spins/Label", "Spins/Count", "Spins/Reward",
                             "Kills/Icon", "Kills/Label", "Kills/Count", "Kills/Reward"})
                  .Holds())
      << "the win screen's rewards";
}

TEST_P(ScreenLayout, ShootingHint) {
  Play("shooting-tutorial.txt");
  EXPECT_EQ(CheckHintsUntilTheWin(1500), std::vector<std::string>{"Attack"});
}

TEST_P(ScreenLayout, LoseScreen) {
  Play("first-level-barrier-death.txt");
  ResultLoseScreen* lose = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] { return (lose = Screens().GetCurrentScreen<ResultLoseScreen>()) != nullptr; }, 900))
      << "the replay did not lose";
  engine->StepFrames(40);
  EXPECT_TRUE(Check()
                  .Elements(*lose->transform(),
                            {"SafeArea/Title", "SafeArea/LevelNumber", "SafeArea/NextButton"})
                  .Holds());
}

// Each popup, shown over a run.
TEST_P(ScreenLayout, Popups) {
  Play("first-level-win.txt");
  ASSERT_TRUE(RunUntil([&] { return Screens().GetCurrentScreen<GameScreen>() != nullptr; }, 120))
      << "the replay's first tap starts the run";
  auto check = [&](PopupBase* popup, const std::vector<std::string>& elements) {
    ASSERT_NE(popup, nullptr);
    engine->StepFrames(30);  // faded in
    EXPECT_TRUE(LayoutCheck(ScreenSize()).Elements(*popup->transform(), elements).Holds())
        << popup->ScreenName();
    // The panel holds the popup's texts and lies on screen.
    EXPECT_TRUE(LayoutCheck(ScreenSize()).Element(*popup->transform(), "SafeArea/Panel").Holds())
        << popup->ScreenName();
    Screens().HidePopup(popup, nullptr);
    engine->StepFrames(30);
  };
  check(Screens().ShowPopup<PausePopup>(),
        {"SafeArea/Title", "SafeArea/ResumeButton", "SafeArea/SoundButton", "SafeArea/MusicButton",
         "SafeArea/MenuButton"});
  check(Screens().ShowPopup<SettingsPopup>(),
        {"SafeArea/Title", "SafeArea/SoundButton", "SafeArea/MusicButton", "SafeArea/CloseButton"});
  check(Screens().ShowPopup<QuitPopup>(),
        {"SafeArea/Title", "SafeArea/QuitButton", "SafeArea/StayButton"});
}

// The hub's missions, rate and privacy screens, and the consent popup over the hub.
TEST_P(ScreenLayout, MissionsRateAndPrivacyScreens) {
  SceneLoader::Load("Scenes/Main");
  engine->StepFrames(2);
  auto check = [&](const std::string& name, const std::vector<std::string>& elements) {
    ScreenBase* screen = Screens().ShowScreen(name);
    ASSERT_NE(screen, nullptr) << name;
    engine->StepFrames(30);  // faded in
    EXPECT_TRUE(LayoutCheck(ScreenSize()).Elements(*screen->transform(), elements).Holds()) << name;
  };
  check("ExampleDailyMissionsScreen",
        {"SafeArea/Title", "SafeArea/Missions/Mission1", "SafeArea/Missions/Mission2",
         "SafeArea/Missions/Mission3", "SafeArea/Status", "SafeArea/CloseButton"});
  check("RateExampleControllerUi", {"SafeArea/Title", "SafeArea/Stars", "SafeArea/State",
                                    "SafeArea/RateButton", "SafeArea/CloseButton"});
  check("ExamplePrivacyPolicyUI", {"SafeArea/Title", "SafeArea/State", "SafeArea/CheckButton",
                                   "SafeArea/RemoveDataButton", "SafeArea/CloseButton"});
  auto info = std::make_shared<PrivacyPolicyPopupInfo>();
  info->Texts = {
      "We keep your progress on this device and count how you play, to make the game better.",
      "Our ad partner shows the ads and may use your device's advertising identifier."};
  auto* popup = Screens().ShowPopup<PrivacyPolicyPopup>(info);
  ASSERT_NE(popup, nullptr);
  engine->StepFrames(30);
  EXPECT_TRUE(
      LayoutCheck(ScreenSize())
          .Elements(*popup->transform(),
                    {"SafeArea/Title", "SafeArea/Text1", "SafeArea/Text2", "SafeArea/AgreeToggle",
                     "SafeArea/AgreeLabel", "SafeArea/AcceptButton", "SafeArea/CloseButton"})
          .Holds());
  EXPECT_TRUE(LayoutCheck(ScreenSize()).Element(*popup->transform(), "SafeArea/Panel").Holds());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout, ::testing::ValuesIn(kShapes), ShapeName);
