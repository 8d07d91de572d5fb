#include <gtest/gtest.h>

#include "game/time_manager.h"
#include "level_fixture.h"
#include "platform/engine/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics_world/layer_mask.h"

namespace {

class RunEndTest : public LevelTest {};

}  // namespace

TEST_F(RunEndTest, ThePreFinishThenTheFinishVolumeEndsTheRunWon) {
  nlohmann::json finish = Box("Finish", "Default", {0, 1, 24}, {4, 2, 0.5f});
  finish["components"][0]["fields"]["isTrigger"] = true;
  finish["components"].push_back({{"type", "FinishTrigger"}});
  CreateLevel({Ground(-5, 100), finish});
  int finishes = 0;
  player->OnFinishEvent.Add([&] { ++finishes; });
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return finishes > 0; }));
  EXPECT_EQ(finishes, 1);
  EXPECT_GT(Body()->Position().z, 23.0f);
  EXPECT_FLOAT_EQ(player->CurrentProgress(), 1.0f);
  EXPECT_TRUE(player->IsAlive());
  EXPECT_FALSE(Movement()->Enabled());
  Frames(60);
  EXPECT_EQ(finishes, 1);
}

TEST_F(RunEndTest, ADeadRiderDropsItsBoardAndTimeRunsNormallyASecondLater) {
  CreateLevel({Ground(-5, 100), Box("Barrier", "Barrier", {0, 0.5f, 6}, {4, 1, 0.3f})});
  platform::Transform* board = player->transform()->Find("Visual/Board");
  StartRun();
  TimeManager::Instance().SetTimeScaleImmediate(0.5f);
  ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 240));
  EXPECT_EQ(board->Parent(), level->transform());
  EXPECT_EQ(board->gameObject()->Layer(), platform::LayerMask::NameToLayer("Character"));
  auto* boardBody = board->gameObject()->GetComponent<platform::Rigidbody>();
  EXPECT_FALSE(boardBody->IsKinematic());
  EXPECT_TRUE(boardBody->UseGravity());

  Frames(30);  // half a real second
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.5f);
  Frames(32);
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}
