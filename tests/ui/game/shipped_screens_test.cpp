/*
 * Drives the menu and game screens by taps at screen positions, so layout and hit areas are tested
 * along with the code behind them. Creating a level brings up the menu, and starting it switches
 * to the game screen. The effects are observed from outside, as counted events or as keys recorded
 * from the event bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/events_manager.h"
#include "game/event_keys.h"
#include "game_ui_fixture.h"
#include "platform/ui/button.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"

using namespace platform;

namespace {

class ShippedScreensTest : public GameUiTest {
 protected:
  // The screen point at the middle of a UI object.
  static Vector2 CenterOf(GameObject& object) {
    return RectTransform::GetOrAdd(object)->ScreenRect().center();
  }
  Vector2 StartButtonCenter(MenuScreen& menu) {
    return CenterOf(*menu.transform()->Find("SafeArea/StartButton")->gameObject());
  }
};

// Keeps the keys in order of arrival and drops the parameters, so a test can compare the whole
// sequence at once.
class KeyRecorder : public IEventHandler {
 public:
  std::vector<std::string> keys;
  void OnEvent(const std::string& key, const EventParams&) override { keys.push_back(key); }
};

}  // namespace

TEST_F(ShippedScreensTest, MenuLoadsAndItsStartButtonStartsTheLevelOnceAfterRepeatedShows) {
  LogCapture log;
  MakeLevels().CreateLevel();
  ScreensManager& screens = ScreensManager::Instance();
  auto* menu = screens.GetCurrentScreen<MenuScreen>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Entries().front().message;

  // Hides and shows the menu repeatedly. If a show added a button listener that the hide did not
  // remove, the single tap below would report level_start more than once.
  for (int cycle = 0; cycle < 2; ++cycle) {
    screens.HideScreen<MenuScreen>();
    Settle();
    screens.ShowScreen<MenuScreen>();
    Settle();
  }
  screens.ShowScreen<MenuScreen>();  // the current screen again: hidden, then shown
  Settle();
  screens.ShowScreen<MenuScreen>(nullptr);
  // Checked before settling: the menu must already be active right after the call.
  ASSERT_TRUE(menu->IsActive());
  Settle();

  Tap(StartButtonCenter(*menu));
  EXPECT_EQ(EventCount("level_start"), 1);
  EXPECT_NE(screens.GetCurrentScreen<GameScreen>(), nullptr);
  Settle();
  EXPECT_FALSE(menu->IsActive());

  // Invokes the click directly, without a touch, so the count stays at 1 only if the menu itself
  // has dropped its listener.
  menu->transform()
      ->Find("SafeArea/StartButton")
      ->gameObject()
      ->GetComponent<Button>()
      ->onClick.Invoke();
  EXPECT_EQ(EventCount("level_start"), 1) << "the hidden menu stopped listening to its button";
}

TEST_F(ShippedScreensTest, GameScreenTouchAreaSendsTouchKeys) {
  KeyRecorder bus;
  // Subscribed before the level is made, so the exact comparison below also fails on a touch key
  // sent while the level is created or started.
  EventsManager::Instance().Subscribe(EventKeys::GameTouchDown, &bus, false);
  EventsManager::Instance().Subscribe(EventKeys::GameTouchUp, &bus, false);
  MakeLevels().CreateLevel();
  LevelsManager::Instance().StartLevel();
  Settle();

  Tap({540, 700});
  EXPECT_EQ(bus.keys, (std::vector<std::string>{EventKeys::GameTouchDown, EventKeys::GameTouchUp}));
}
