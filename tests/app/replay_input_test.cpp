#include "replay_input.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_system.h"

using namespace platform;

TEST(ReplayInput, EventsArriveWhenTheirTimeComesScaledToTheScreen) {
  Engine engine;
  UISystem& ui = engine.GetSystem<UISystem>();
  ui.SetScreenSize(540, 960);  // half the replay's 1080 x 1920
  auto& replay = engine.GetSystem<ReplayInput>();
  replay.SetEvents({{0.05, PointerAction::Down, {100, 200}},
                    {0.05, PointerAction::Up, {300, 400}},
                    {0.5, PointerAction::Down, {1080, 1920}}});

  engine.StepFrames(2);  // 0.033 s
  EXPECT_EQ(replay.Remaining(), 3u);
  EXPECT_FALSE(ui.IsPointerDown());
  engine.StepFrames(1);  // 0.05 s: the press and the release, in order
  EXPECT_EQ(replay.Remaining(), 1u);
  EXPECT_FALSE(ui.IsPointerDown());
  EXPECT_EQ(ui.PointerPosition(), Vector2(150, 200));
  engine.StepFrames(27);  // 0.5 s
  EXPECT_EQ(replay.Remaining(), 0u);
  EXPECT_TRUE(ui.IsPointerDown());
  EXPECT_EQ(ui.PointerPosition(), Vector2(540, 960));
}

// A hint that freezes time waits for a touch, so replay times must go on while game time stands.
TEST(ReplayInput, FollowsRealTimeWhileGameTimeIsSlowedOrFrozen) {
  Engine engine;
  auto& replay = engine.GetSystem<ReplayInput>();
  replay.SetEvents({{0.5, PointerAction::Down, {10, 10}}, {1.0, PointerAction::Up, {10, 10}}});
  Time::SetTimeScale(0.5f);
  engine.StepFrames(29);  // 0.483 real seconds
  EXPECT_EQ(replay.Remaining(), 2u);
  engine.StepFrames(1);  // 0.5 real seconds, 0.25 game seconds
  EXPECT_EQ(replay.Remaining(), 1u);
  Time::SetTimeScale(0.0f);
  engine.StepFrames(30);
  EXPECT_EQ(replay.Remaining(), 0u);
}
