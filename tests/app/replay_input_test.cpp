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

// Points of the reference screen land where the game's screens put what was there: buttons
// anchored to the bottom or top edge keep their distance from it in canvas units, the middle
// of the screen stays the middle, and across the UI is a centred column.
TEST(ReplayInput, MapsReferencePointsAsTheScreensAnchorTheirElements) {
  struct Row {
    Vector2 screen;
    float scale;
    Vector2 reference;
    Vector2 expected;
  };
  const Row rows[] = {
      {{1080, 1920}, 1.0f, {540, 420}, {540, 420}},       // the reference screen itself
      {{1080, 2520}, 1.0f, {540, 420}, {540, 420}},       // taller: the start button
      {{1080, 2520}, 1.0f, {100, 1820}, {100, 2420}},     // a top-left corner button
      {{1080, 2520}, 1.0f, {540, 1000}, {540, 1300}},     // the middle third
      {{1280, 720}, 0.375f, {540, 420}, {640, 157.5f}},   // landscape: a column
      {{1280, 720}, 0.375f, {100, 1820}, {475, 682.5f}},  // the column's top left
      {{1280, 720}, 0.375f, {540, 960}, {640, 360}},
  };
  for (const Row& row : rows) {
    const Vector2 mapped = ReplayInput::MapReferencePoint(row.reference, row.screen, row.scale);
    EXPECT_NEAR(mapped.x, row.expected.x, 1e-3f) << row.reference.x << ", " << row.reference.y;
    EXPECT_NEAR(mapped.y, row.expected.y, 1e-3f) << row.reference.x << ", " << row.reference.y;
  }
}
