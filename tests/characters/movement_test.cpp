#include <gtest/gtest.h>

#include <vector>

#include "characters/rotate_parameter_component.h"
#include "level_fixture.h"
#include "platform/engine/time.h"
#include "platform/physics/puppet.h"

namespace {

using ::StateMoving;
using platform::Vector3;

class MovementTest : public LevelTest {
 protected:
  void Record() {
    Movement()->OnStateChanged.Add([this](StateMoving s) { states.push_back(s); });
    Movement()->OnSpin.Add([this](int combo) { spins.push_back(combo); });
  }
  void Touch() { Input()->OnDown(); }
  void Release() { Input()->OnUp(); }
  float Yaw(platform::Transform* t) const {
    float yaw = t->LocalEulerAngles().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
  }
  std::vector<StateMoving> states;
  std::vector<int> spins;
};

}  // namespace

TEST_F(MovementTest, TheRiderWaitsForTheRunThenHoldsTheForwardSpeedEveryStep) {
  CreateLevel({Ground(-5, 100)});
  Frames(30);
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::None);
  EXPECT_NEAR(Body()->Position().z, 0.0f, 1e-3f);

  StartRun();
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::Move);
  EXPECT_FALSE(Movement()->IsParameterRamping(PlayerTriggerParameter::Move));
  float z0 = Body()->Position().z;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    ASSERT_FLOAT_EQ(Body()->Velocity().z, kRunSpeed) << "frame " << frame;
    ASSERT_NEAR(Body()->Velocity().x, 0.0f, 1e-5f);
  }
  // One second at the running speed.
  EXPECT_NEAR(Body()->Position().z - z0, kRunSpeed, 0.2f);
}

TEST_F(MovementTest, TouchesDoNothingUntilTheStartRampEnds) {
  CreateLevel({Ground(-5, 100)});
  LevelsManager::Instance().StartLevel();
  Frames(5);
  Touch();
  Release();
  Frames(1);
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::Move);
  Frames(30);
  Touch();
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::Jump);
}

TEST_F(MovementTest, ATouchOnTheGroundJumpsAndHoldingItDoesNotSpin) {
  CreateLevel({Ground(-5, 100)});
  StartRun();
  Record();
  platform::Transform* visual = player->transform()->Find("Visual");
  Touch();
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::Jump);
  EXPECT_NEAR(Body()->Velocity().y, kJumpImpulse / Body()->Mass(), 1e-4f);
  Frames(20);  // held in the air
  EXPECT_FALSE(Movement()->ShouldRotate());
  EXPECT_NEAR(Yaw(visual), 0.0f, 1e-3f);
  EXPECT_EQ(Movement()->SpinCount(), 0);
  EXPECT_EQ(states, std::vector<StateMoving>{StateMoving::Jump});

  Release();
  Touch();  // a second touch, still in the air
  EXPECT_TRUE(Movement()->ShouldRotate());
  Frames(2);
  EXPECT_GT(Yaw(visual), 0.0f);
}

TEST_F(MovementTest, AHeldTouchInTheAirCountsOneSpinPerSpinAngleAndLandingResetsTheCombo) {
  CreateLevel({Ground(-5, 100)});
  StartRun();
  Record();
  double jumpedAt = platform::Time::GameTime();
  Touch();
  Release();
  Frames(1);
  Touch();
  Frames(45);  // 0.75 s at 720 degrees a second: 540 degrees
  EXPECT_EQ(spins, std::vector<int>{1});
  EXPECT_EQ(Movement()->SpinCount(), 1);
  EXPECT_EQ(Movement()->ComboSpinsCount(), 1);
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::Jump);
  Release();

  ASSERT_TRUE(RunUntil([&] { return Movement()->StateMoving() == StateMoving::Move; }));
  EXPECT_EQ(Movement()->ComboSpinsCount(), 0);
  EXPECT_EQ(Movement()->SpinCount(), 1);
  EXPECT_EQ(spins, std::vector<int>{1});  // landing raised nothing
  // The flight lasts 2 v / g.
  double flight = 2.0 * kJumpImpulse / Body()->Mass() / 9.81;
  EXPECT_NEAR(platform::Time::GameTime() - jumpedAt, flight, 0.1);
}

TEST_F(MovementTest, ARailContactGrindsAndLeavingTheRailJumps) {
  // Ground to z = 4, then a rail 0.2 wide with its top at y = 0 up to z = 9, then a gap.
  CreateLevel({Ground(-5, 4), Box("Rail", "Railing", {0, -0.1f, 6.5f}, {0.2f, 0.2f, 5})});
  StartRun();
  Record();
  ASSERT_TRUE(RunUntil([&] { return Movement()->StateMoving() == StateMoving::Slip; }));
  EXPECT_GT(Body()->Position().z, 3.0f);
  ASSERT_TRUE(RunUntil([&] { return Movement()->StateMoving() == StateMoving::Jump; }));
  EXPECT_GT(Body()->Position().z, 9.0f);
  EXPECT_EQ(states, (std::vector<StateMoving>{StateMoving::Slip, StateMoving::Jump}));
}

TEST_F(MovementTest, AbuttingGroundPiecesKeepTheRiderOnTheGround) {
  CreateLevel({Ground(-5, 3), Ground(3, 6), Ground(6, 100)});
  StartRun();
  Record();
  Frames(90);
  EXPECT_GT(Body()->Position().z, 8.0f);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::Move);
}

TEST_F(MovementTest, RunningIntoABarrierKillsTheRider) {
  CreateLevel({Ground(-5, 100), Box("Barrier", "Barrier", {0, 0.5f, 6}, {4, 1, 0.3f})});
  int deaths = 0;
  player->OnKilled.Add([&] { ++deaths; });
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 120));
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(Body()->IsKinematic());
  EXPECT_FALSE(player->Puppet()->IsAlive());
  EXPECT_FALSE(Movement()->Enabled());
  // Touches no longer reach the dead rider.
  Touch();
  EXPECT_NE(Movement()->StateMoving(), StateMoving::Jump);
}

TEST_F(MovementTest, ATurningPieceReturnsTheHeadingWithASidewaysSlide) {
  nlohmann::json turn = Ground(3, 100);
  turn["components"].push_back(
      {{"type", "RotateParameterComponent"}, {"fields", {{"_angles", {0, 0, 0}}}}});
  CreateLevel({Ground(-5, 2), turn});
  StartRun();
  // The heading is turned 45 degrees toward +x; the rider jumps the gap onto the piece.
  player->transform()->SetRotation(platform::Quaternion::Euler(0, 45, 0));
  Touch();
  Release();
  ASSERT_TRUE(RunUntil([&] { return Movement()->IsReturnDirection(); }, 120));
  EXPECT_NEAR(Movement()->CurrentSideSpeed(), 45.0f / 180.0f * 4.0f, 1e-3f);
  Frames(3);
  EXPECT_NEAR(Body()->Velocity().x, 1.0f, 1e-3f);
  // Half a second later the heading is back and the slide is over.
  Frames(32);
  EXPECT_FALSE(Movement()->IsReturnDirection());
  EXPECT_NEAR(Yaw(player->transform()), 0.0f, 0.5f);
  Frames(2);
  EXPECT_NEAR(Body()->Velocity().x, 0.0f, 1e-5f);
}

TEST_F(MovementTest, ATurningGroundPieceTouchedWhileRollingStartsNoReturn) {
  nlohmann::json turn = Ground(2, 100);
  turn["components"].push_back(
      {{"type", "RotateParameterComponent"}, {"fields", {{"_angles", {0, 0, 0}}}}});
  CreateLevel({Ground(-5, 2), turn});
  StartRun();
  Frames(60);
  EXPECT_GT(Body()->Position().z, 4.0f);
  EXPECT_FALSE(Movement()->IsReturnDirection());
}

TEST_F(MovementTest, ASecondRampOfTheSameParameterStopsTheFirstWhereItStands) {
  CreateLevel({Ground(-5, 200)});
  StartRun();
  PlayerMovementController* movement = Movement();
  player->TrySetupMovementParameters({{PlayerTriggerParameter::Move, 20, 2}});
  Frames(60);
  float halfway = movement->ForceMove();
  EXPECT_NEAR(halfway, 8 + (20 - 8) * 0.5f, 0.3f);
  player->TrySetupMovementParameters({{PlayerTriggerParameter::Move, 5, 1}});
  Frames(1);
  EXPECT_LT(movement->ForceMove(), halfway);
  Frames(30);
  EXPECT_NEAR(movement->ForceMove(), (halfway + 5) * 0.5f, 0.5f);
  Frames(40);
  EXPECT_FLOAT_EQ(movement->ForceMove(), 5.0f);  // the first ramp never came back
  EXPECT_FALSE(movement->IsParameterRamping(PlayerTriggerParameter::Move));
}

TEST_F(MovementTest, ASpinSpeedRampKeepsTheOtherRotationSpeeds) {
  CreateLevel({Ground(-5, 200)});
  StartRun();
  player->TrySetupMovementParameters({{PlayerTriggerParameter::RotationY, 360, 0.5f}});
  Frames(40);
  EXPECT_EQ(Movement()->SpeedRotation(), Vector3(180, 360, 0));
}

TEST_F(MovementTest, ProgressRunsFromTheStartToTheFinishPoint) {
  CreateLevel({Ground(-5, 100)});
  struct Case {
    float z;
    float progress;
  };
  for (Case c : {Case{10, 0.5f}, Case{-5, 0}, Case{25, 1}, Case{0, 0}, Case{20, 1}}) {
    player->transform()->SetPosition({0, 0, c.z});
    player->RefreshScore();
    EXPECT_FLOAT_EQ(player->CurrentProgress(), c.progress) << "z " << c.z;
  }
}
