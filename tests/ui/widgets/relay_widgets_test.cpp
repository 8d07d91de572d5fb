/*
 * Checks widgets that pass a button's input on to something else: event keys, haptic impacts, or a
 * toggle callback with a sprite to show. MakeButton spawns a full-screen button carrying the
 * widget under test, and taps at the screen's centre reach it. Results are read from recorders:
 * KeyRecorder for the event bus, RecordingHaptics for impacts and a list of calls for the
 * callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/events_manager.h"
#include "platform/haptics/haptics.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/ui/sprite.h"
#include "ui/widgets/button_click_listener.h"
#include "ui/widgets/switchable_ui_image.h"
#include "widgets_fixture.h"

using namespace platform;

namespace {

// Stores received keys in order. A key that arrives with parameters gets a suffix, so comparing
// against the bare key also proves that none were sent.
class KeyRecorder : public IEventHandler {
 public:
  std::vector<std::string> keys;
  void OnEvent(const std::string& key, const EventParams& pars) override {
    keys.push_back(key + (pars.empty() ? "" : " with parameters"));
  }
};

class RelayWidgetsTest : public WidgetsTest {
 protected:
  void Listen(std::initializer_list<const char*> keys) {
    for (const char* key : keys) EventsManager::Instance().Subscribe(key, &bus, false);
  }
  // A full-screen button (id 2) with `components` on it.
  GameObject* MakeButton(nlohmann::json components) {
    // The Button goes after the widget under test in the component list. `components` is a copy,
    // so the caller's JSON stays as it was.
    components.push_back({{"type", "Button"}});
    GameObject* canvas = Spawn(CanvasWith(
        {{{"name", "Button"}, {"id", 2}, {"components", FullScreenGraphic(components)}}}));
    return canvas->transform()->Find("Button")->gameObject();
  }

  KeyRecorder bus;
};

}  // namespace

TEST_F(RelayWidgetsTest, ClickListenerSendsItsKeyWhileEnabled) {
  Listen({"OpenShop"});
  GameObject* button =
      MakeButton({{{"type", "ButtonClickListener"},
                   {"fields", {{"_key", "OpenShop"}, {"_button", {{"ref", 2}}}}}}});
  Tap();
  EXPECT_EQ(bus.keys, (std::vector<std::string>{"OpenShop"}));

  button->GetComponent<ButtonClickListener>()->SetEnabled(false);
  Tap();
  // Still the one key from the first tap.
  EXPECT_EQ(bus.keys.size(), 1u);
}

TEST_F(RelayWidgetsTest, PointerListenerSendsDownAndUpKeysOfATouchArea) {
  Listen({"GameTouchDown", "GameTouchUp"});
  MakeButton({{{"type", "ButtonPointerListener"},
               {"fields", {{"_downKey", "GameTouchDown"}, {"_upKey", "GameTouchUp"}}}}});
  ui.InjectPointerDown(kCenter);
  engine.StepFrames(1);
  EXPECT_EQ(bus.keys, (std::vector<std::string>{"GameTouchDown"}));
  ui.InjectPointerUp({10, 10});  // released elsewhere: still the up of this press
  engine.StepFrames(1);
  EXPECT_EQ(bus.keys, (std::vector<std::string>{"GameTouchDown", "GameTouchUp"}));
}

TEST_F(RelayWidgetsTest, TapticButtonAsksForItsImpactFromTheFirstFrameOn) {
  auto haptics = std::make_shared<RecordingHaptics>();
  // The test keeps its own shared pointer so that it can read the impacts after installing the
  // recorder.
  Haptics::Install(haptics);
  GameObject* heavy =
      MakeButton({{{"type", "TapticButton"}, {"fields", {{"impactFeedbackType", "Heavy"}}}}});
  // The click is invoked directly because Tap would step a frame, and the point is the state
  // before the first one.
  heavy->GetComponent<Button>()->onClick.Invoke();
  EXPECT_TRUE(haptics->impacts.empty()) << "not listening before its first frame";

  engine.StepFrames(1);
  Tap();
  EXPECT_EQ(haptics->impacts, (std::vector<HapticImpactType>{HapticImpactType::Heavy}));
  // Both buttons cover the whole screen; switching this one off leaves the next tap to the new
  // one.
  heavy->SetActive(false);

  MakeButton({{{"type", "TapticButton"}}});
  engine.StepFrames(1);
  Tap();
  // No type was given in the fields, so this is the component's default.
  EXPECT_EQ(haptics->impacts.back(), HapticImpactType::Medium);
}

TEST_F(RelayWidgetsTest, SwitchableImageShowsTheStateAtTheFirstFrameAndAfterEveryClick) {
  auto on = std::make_unique<Sprite>();
  auto off = std::make_unique<Sprite>();
  // The raw pointers are taken before the moves below empty the unique pointers; they are only
  // used to compare.
  const Sprite* onSprite = on.get();
  const Sprite* offSprite = off.get();
  Resources::AddAsset("Sprites/SoundOn", std::move(on));
  Resources::AddAsset("Sprites/SoundOff", std::move(off));
  GameObject* button = MakeButton({{{"type", "SwitchableUiImage"},
                                    {"fields",
                                     {{"_button", {{"ref", 2}}},
                                      {"_enabledImage", {{"asset", "Sprites/SoundOn"}}},
                                      {"_disabledImage", {{"asset", "Sprites/SoundOff"}}}}}}});
  bool soundOn = true;
  std::vector<std::string> calls;
  // Both callbacks capture locals by reference, so `soundOn` and `calls` must outlive the frames
  // and taps that follow.
  button->GetComponent<SwitchableUiImage>()->Initialize(
      [&] {
        calls.push_back("toggle");
        soundOn = !soundOn;
      },
      [&] {
        calls.push_back("read");
        return soundOn;
      });
  Image* image = button->GetComponent<Image>();
  EXPECT_EQ(image->Sprite(), nullptr);
  engine.StepFrames(1);
  EXPECT_EQ(image->Sprite(), onSprite);

  Tap();
  EXPECT_EQ(image->Sprite(), offSprite);
  // The first read comes from the first frame. The tap toggles before it reads, so the image shows
  // the new state.
  EXPECT_EQ(calls, (std::vector<std::string>{"read", "toggle", "read"}));

  // `soundOn` is false by now, so the on sprite proves that Refresh uses its argument and not the
  // read callback.
  button->GetComponent<SwitchableUiImage>()->Refresh(true);
  EXPECT_EQ(image->Sprite(), onSprite);
}
