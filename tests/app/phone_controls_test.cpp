// The controls a phone game is expected to have, on the real scene through the real UI path:
// the pause button and its popup, the menu's settings, the back button and the mute key.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/sound_manager.h"
#include "characters/player.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "platform/assets/scene_loader.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/scene/game_object.h"
#include "platform/storage/storage_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "register_types.h"
#include "support/platform/test_save_folder.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"
#include "ui/game/pause_popup.h"
#include "ui/game/quit_popup.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/settings_popup.h"
#include "window_events.h"

using namespace platform;
using MonetizationFramework::SoundManager::SoundManager;

namespace {

class PhoneControls : public ::testing::Test {
 protected:
  PhoneControls() {
    StorageSystem::SetFolder(folder.path);
    RegisterAllTypes(TypeRegistry::Global());
    engine = std::make_unique<Engine>();
    events = std::make_unique<WindowEvents>(*engine);
    SceneLoader::Load("Scenes/Main");
    engine->StepFrames(40);  // the menu has faded in
  }

  ScreensManager& Screens() { return ScreensManager::Instance(); }
  Player* Rider() { return LevelsManager::Instance().CurrentLevel()->Player(); }

  // Presses and releases the middle of the element at `path` below the screen's object.
  void Tap(ScreenBase* screen, const std::string& path) {
    ASSERT_NE(screen, nullptr) << path;
    Transform* element = screen->transform()->Find(path);
    ASSERT_NE(element, nullptr) << path;
    const Rect r = element->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    auto& ui = engine->GetSystem<UISystem>();
    ui.InjectPointerDown(centre);
    ui.InjectPointerUp(centre);
    engine->StepFrames(2);
  }
  std::string Label(ScreenBase* screen, const std::string& path) {
    Transform* label = screen->transform()->Find(path + "/Label");
    return label ? label->gameObject()->GetComponent<Text>()->GetText() : "(missing)";
  }
  void StartRun() {
    Tap(Screens().GetCurrentScreen<MenuScreen>(), "SafeArea/StartButton");
    engine->StepFrames(60);  // past the start ramp
    ASSERT_NE(Screens().GetCurrentScreen<GameScreen>(), nullptr);
  }
  void Key(Key key) {
    InputEvent event;
    event.type = InputEventType::KeyDown;
    event.key = key;
    events->Handle(event);
    engine->StepFrames(1);
  }
  template <class T>
  T* Popup() {
    T* popup = Screens().GetScreen<T>();
    return popup && popup->IsActive() ? popup : nullptr;
  }

  TestSaveFolder folder;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<WindowEvents> events;
};

}  // namespace

TEST_F(PhoneControls, PauseHoldsTheRunUntilResumed) {
  StartRun();
  Tap(Screens().GetCurrentScreen<GameScreen>(), "Hud/PauseButton");
  auto* pause = Popup<PausePopup>();
  ASSERT_NE(pause, nullptr);
  const float z = Rider()->transform()->Position().z;
  engine->StepFrames(120);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(Rider()->transform()->Position().z, z) << "the rider moved while paused";

  Tap(pause, "SafeArea/ResumeButton");
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  engine->StepFrames(30);
  EXPECT_EQ(Popup<PausePopup>(), nullptr);
  EXPECT_GT(Rider()->transform()->Position().z, z + 1.0f);
}

// A phone game waits for the player who switched away: back in the app, the run is paused.
TEST_F(PhoneControls, GoingToTheBackgroundPausesARun) {
  engine->SetApplicationPaused(true);
  engine->SetApplicationPaused(false);
  engine->StepFrames(1);
  EXPECT_EQ(Popup<PausePopup>(), nullptr) << "nothing to pause on the menu";

  StartRun();
  engine->SetApplicationPaused(true);
  engine->SetApplicationPaused(false);
  engine->StepFrames(30);
  EXPECT_NE(Popup<PausePopup>(), nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
}

// Paused during a hint that holds time at 0: resuming gives the hint its frozen time back,
// the menu button starts afresh at normal speed.
TEST_F(PhoneControls, PauseKeepsAHintsTimeAndTheMenuButtonLeavesTheRun) {
  StartRun();
  auto* game = Screens().GetCurrentScreen<GameScreen>();
  const float hintScale = 0.25f;
  Time::SetTimeScale(hintScale);
  Tap(game, "Hud/PauseButton");
  Tap(Popup<PausePopup>(), "SafeArea/ResumeButton");
  EXPECT_EQ(Time::TimeScale(), hintScale);
  Tap(game, "Hud/PauseButton");
  EXPECT_EQ(Time::TimeScale(), hintScale) << "a tap while the popup fades out is ignored";
  engine->StepFrames(30);

  Tap(game, "Hud/PauseButton");
  Tap(Popup<PausePopup>(), "SafeArea/MenuButton");
  engine->StepFrames(40);
  EXPECT_EQ(Popup<PausePopup>(), nullptr);
  EXPECT_NE(Screens().GetCurrentScreen<MenuScreen>(), nullptr);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Rider()->IsMoveStarted()) << "a new level waits for the start button";
}

// The same saved switches of the sound service, from the pause popup and from the menu's
// settings; each label says the state.
TEST_F(PhoneControls, SoundAndMusicSwitchesAreTheSoundServicesSavedOnes) {
  Tap(Screens().GetCurrentScreen<MenuScreen>(), "SafeArea/SettingsButton");
  auto* settings = Popup<SettingsPopup>();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(Label(settings, "SafeArea/SoundButton"), "SOUND ON");
  EXPECT_EQ(Label(settings, "SafeArea/MusicButton"), "MUSIC ON");
  Tap(settings, "SafeArea/SoundButton");
  EXPECT_FALSE(SoundManager::Instance().IsSfxEnabled());
  EXPECT_TRUE(SoundManager::Instance().IsAudioEnabled());
  EXPECT_EQ(Label(settings, "SafeArea/SoundButton"), "SOUND OFF");
  Tap(settings, "SafeArea/CloseButton");
  engine->StepFrames(40);
  EXPECT_EQ(Popup<SettingsPopup>(), nullptr);

  StartRun();
  Tap(Screens().GetCurrentScreen<GameScreen>(), "Hud/PauseButton");
  auto* pause = Popup<PausePopup>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(Label(pause, "SafeArea/SoundButton"), "SOUND OFF");
  Tap(pause, "SafeArea/MusicButton");
  Tap(pause, "SafeArea/SoundButton");
  EXPECT_TRUE(SoundManager::Instance().IsSfxEnabled());
  EXPECT_FALSE(SoundManager::Instance().IsAudioEnabled());
  EXPECT_EQ(Label(pause, "SafeArea/MusicButton"), "MUSIC OFF");
}

TEST_F(PhoneControls, BackAsksBeforeQuittingOnTheMenuAndClosesPopups) {
  Key(Key::Escape);
  auto* quit = Popup<QuitPopup>();
  ASSERT_NE(quit, nullptr) << "back on the menu asks first";
  EXPECT_FALSE(engine->QuitRequested());
  Key(Key::Backspace);
  engine->StepFrames(40);
  EXPECT_EQ(Popup<QuitPopup>(), nullptr) << "back closes the question";

  Tap(Screens().GetCurrentScreen<MenuScreen>(), "SafeArea/SettingsButton");
  Key(Key::Escape);
  engine->StepFrames(40);
  EXPECT_EQ(Popup<SettingsPopup>(), nullptr);
  EXPECT_EQ(Popup<QuitPopup>(), nullptr) << "one press closes one popup";

  Key(Key::Escape);
  Tap(Popup<QuitPopup>(), "SafeArea/StayButton");
  EXPECT_FALSE(engine->QuitRequested());
  engine->StepFrames(40);
  Key(Key::Escape);
  Tap(Popup<QuitPopup>(), "SafeArea/QuitButton");
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(PhoneControls, BackPausesARunAndResumesIt) {
  StartRun();
  Key(Key::Escape);
  ASSERT_NE(Popup<PausePopup>(), nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Key(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  engine->StepFrames(40);
  EXPECT_EQ(Popup<PausePopup>(), nullptr);
  EXPECT_EQ(Popup<QuitPopup>(), nullptr);
}

// Once the run has ended its result screen is on its way: neither the pause button (gone)
// nor the back button can leave it for the menu.
TEST_F(PhoneControls, AFinishedRunCannotBePaused) {
  StartRun();
  auto* game = Screens().GetCurrentScreen<GameScreen>();
  Transform* button = game->transform()->Find("Hud/PauseButton");
  EXPECT_TRUE(button->gameObject()->ActiveSelf());
  LevelsManager::Instance().FinishLevel(false);
  engine->StepFrames(1);
  EXPECT_FALSE(button->gameObject()->ActiveSelf());
  Key(Key::Escape);
  EXPECT_EQ(Popup<PausePopup>(), nullptr);
  engine->StepFrames(90);
  EXPECT_NE(Screens().GetCurrentScreen<ResultLoseScreen>(), nullptr);
}

// While coins fly into the header the UI is blocked; back must not close the blocker.
TEST_F(PhoneControls, BackDoesNothingWhileTheUiIsBlocked) {
  Screens().BlockUi();
  Key(Key::Escape);
  EXPECT_EQ(Screens().ShowedPopups().size(), 1u);
  EXPECT_EQ(Popup<QuitPopup>(), nullptr);
}

TEST_F(PhoneControls, MuteKeyShowsTheNewStateForAMoment) {
  Transform* toast = Screens().transform()->Find("MuteToast");
  ASSERT_NE(toast, nullptr);
  auto text = [&] { return toast->Find("Label")->gameObject()->GetComponent<Text>()->GetText(); };
  EXPECT_FALSE(toast->gameObject()->ActiveSelf());
  Key(Key::M);
  engine->StepFrames(1);
  EXPECT_TRUE(toast->gameObject()->ActiveSelf());
  EXPECT_EQ(text(), "SOUND MUTED");
  engine->StepFrames(100);  // 1.67 s
  EXPECT_FALSE(toast->gameObject()->ActiveSelf());
  Key(Key::M);
  engine->StepFrames(1);
  EXPECT_TRUE(toast->gameObject()->ActiveSelf());
  EXPECT_EQ(text(), "SOUND ON");
}

// The timing bar explains itself the first time it appears, and never again.
TEST_F(PhoneControls, TheTimingBarsHintComesOnceEver) {
  StartRun();
  auto* game = Screens().GetCurrentScreen<GameScreen>();
  Transform* hint = game->transform()->Find("TimingBar/Hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->gameObject()->ActiveInHierarchy());
  engine->StepFrames(4 * 60);
  EXPECT_FALSE(hint->gameObject()->ActiveInHierarchy());

  LevelsManager::Instance().CreateLevel();
  engine->StepFrames(40);
  StartRun();
  EXPECT_FALSE(hint->gameObject()->ActiveInHierarchy());
}
