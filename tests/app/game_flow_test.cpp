// Boots the real scene from assets/ and plays the level flow through the real UI path.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/player.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "game/time_manager.h"
#include "platform/analytics/analytics_system.h"
#include "platform/analytics/memory_analytics_backend.h"
#include "platform/assets/scene_loader.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/storage/storage_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "register_types.h"
#include "support/platform/test_save_folder.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/result_win_screen.h"

using namespace platform;

namespace {

// Boots the main scene on an engine with a temporary save folder and an in-memory analytics
// backend, then drives a level from the menu to its result screen. The tests start a run by a
// pointer press on the menu's button, end it through LevelsManager, and step frames to see when
// each screen appears. The save folder and the backend are set before the scene loads, so the game
// starts on an empty save and its events can be searched.
class GameFlowTest : public ::testing::Test {
 protected:
  GameFlowTest() {
    StorageSystem::SetFolder(folder.path);
    AnalyticsSystem::SetBackend(events);
    RegisterAllTypes(TypeRegistry::Global());
    engine = std::make_unique<Engine>();
    SceneLoader::Load("Scenes/Main");
    engine->StepFrames(5);
  }
  ~GameFlowTest() override {
    // The engine goes first, while the backend is still set and the save folder, a member, still
    // exists.
    engine.reset();
    AnalyticsSystem::SetBackend(nullptr);
  }

  ScreensManager& Screens() { return ScreensManager::Instance(); }
  LevelBase* Level() { return LevelsManager::Instance().CurrentLevel(); }

  // Presses and releases the menu's start button where it is drawn on screen.
  void ClickStart() {
    auto* menu = Screens().GetCurrentScreen<MenuScreen>();
    ASSERT_NE(menu, nullptr);
    Transform* button = menu->transform()->Find("SafeArea/StartButton");
    ASSERT_NE(button, nullptr);
    Rect r = button->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    // The middle of the drawn rectangle: x 100 and width 200 give 200.
    Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    auto& ui = engine->GetSystem<UISystem>();
    // Press and release are both queued at the same point before a frame is stepped.
    ui.InjectPointerDown(centre);
    ui.InjectPointerUp(centre);
    engine->StepFrames(2);
  }

  // Searches from the front, so the earliest event of that name wins; null when there is none.
  const AnalyticsEvent* FindEvent(const std::string& name) const {
    for (const AnalyticsEvent& e : events->Events()) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }

  TestSaveFolder folder;
  std::shared_ptr<MemoryAnalyticsBackend> events = std::make_shared<MemoryAnalyticsBackend>();
  std::unique_ptr<Engine> engine;
};

}  // namespace

TEST_F(GameFlowTest, StartButtonStartsTheRunAndALostRunShowsTheLoseScreenAfterItsDelay) {
  ASSERT_NE(Screens().GetCurrentScreen<MenuScreen>(), nullptr);
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->LevelName(), "Level1");  // a fresh save starts at the first tutorial

  ClickStart();
  EXPECT_NE(Screens().GetCurrentScreen<GameScreen>(), nullptr);
  EXPECT_TRUE(Level()->Player()->IsMoveStarted());
  const AnalyticsEvent* start = FindEvent("level_start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->parameters.Find("level")->Text(), "Level1");

  TimeManager::Instance().Set(0.5f);
  LevelsManager::Instance().FinishLevel(false);
  // No frame is stepped in between: the event must be recorded within FinishLevel itself.
  const AnalyticsEvent* finish = FindEvent("level_finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_FALSE(finish->parameters.Find("result")->Boolean());
  engine->StepFrames(100);  // 1.67 real s = 0.83 game s: not yet
  EXPECT_EQ(Screens().GetCurrentScreen<ResultLoseScreen>(), nullptr);
  // 130 frames in all are 2.17 real s, or 1.08 game s at half speed.
  engine->StepFrames(30);  // past 1 game s
  EXPECT_NE(Screens().GetCurrentScreen<ResultLoseScreen>(), nullptr);
}

TEST_F(GameFlowTest, AWonRunShowsTheWinScreenOnlyAfterTheFinishAndItsDelay) {
  ClickStart();
  Player* player = Level()->Player();
  LevelsManager::Instance().FinishLevel(true);
  const AnalyticsEvent* finish = FindEvent("level_finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->parameters.Find("result")->Boolean());
  // Three seconds at 60 frames a second, well past the delay, so time alone does not bring the
  // screen.
  engine->StepFrames(180);  // the rider has not touched the finish: no win screen
  EXPECT_EQ(Screens().GetCurrentScreen<ResultWinScreen>(), nullptr);
  player->Finish();
  // 0.92 s after the finish; the next 10 frames make it 1.08 s, so the delay of about one second
  // is bracketed.
  engine->StepFrames(55);
  EXPECT_EQ(Screens().GetCurrentScreen<ResultWinScreen>(), nullptr);
  engine->StepFrames(10);
  EXPECT_NE(Screens().GetCurrentScreen<ResultWinScreen>(), nullptr);
}

TEST_F(GameFlowTest, ALostRunMakesTheSameLevelAgain) {
  ClickStart();
  LevelsManager::Instance().FinishLevel(false);
  // 1.17 s, enough for the lose delay to run out before the level is made again.
  engine->StepFrames(70);
  LevelsManager::Instance().CreateLevel();
  engine->StepFrames(2);
  EXPECT_EQ(Level()->LevelName(), "Level1");
  EXPECT_NE(Screens().GetCurrentScreen<MenuScreen>(), nullptr);
}
