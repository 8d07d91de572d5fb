#include <gtest/gtest.h>

#include "camera/camera_controller.h"
#include "characters/health_component.h"
#include "combat/attack_trigger.h"
#include "combat/breakable_object.h"
#include "combat/explosion_object.h"
#include "combat_fixture.h"
#include "core/effects/effects_manager.h"
#include "game/input_controller.h"
#include "game/levels_manager.h"
#include "platform/engine/time.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace {

// The shipped rider, enemies, attack rig and props in a test level (without the game's screens
// and sounds, whose absence is logged).
class ShippedCombatTest : public CombatTest {
 protected:
  ShippedCombatTest() { UseShipped({"Prefabs/Characters", "Prefabs/Combat", "Prefabs/Effects"}); }
  void TearDown() override {
    ExpectLog("Missing sound");
    CombatTest::TearDown();
  }

  static nlohmann::json Shipped(const char* path, const char* name, int id,
                                platform::Vector3 position, float yaw = 0.0f) {
    return {{"template", path},
            {"name", name},
            {"id", id},
            {"position", {position.x, position.y, position.z}},
            {"rotation", {0, yaw, 0}}};
  }
  static nlohmann::json ShippedRider() { return {{"template", "Prefabs/Characters/Player"}}; }
};

TEST_F(ShippedCombatTest, AnAttackOnTheWayKillsTheEnemyShotAtAndTheOtherEnemysShotHitsTheRider) {
  nlohmann::json attack = Shipped("Prefabs/Combat/AttackSetup", "Attack", 300, {0, 1, 4});
  attack["overrides"] = {
      {{"type", "AttackTrigger"},
       {"fields",
        {{"_triggerEnemies",
          {{{"Enemy", {{"ref", 200}}}, {"DelayToTargeting", 2.0}, {"DelayToShot", 2.0}},
           {{"Enemy", {{"ref", 220}}}, {"DelayToTargeting", 0.5}, {"DelayToShot", 2.0}}}}}}}};
  CreateLevel({Shipped("Prefabs/Characters/Enemy", "E1", 200, {0, 0, 16}, 180),
               Shipped("Prefabs/Characters/Enemy", "E2", 220, {2.5f, 0, 17}, 180), attack},
              ShippedRider());
  Enemy* e1 = Find<Enemy>("E1");
  Enemy* e2 = Find<Enemy>("E2");
  int riderHits = 0;
  player->Health()->OnHealthChanged.Add([&](int) { ++riderHits; });

  LevelsManager::Instance().StartLevel();
  ASSERT_TRUE(RunUntil([&] { return Level()->CurrentLevelState() == LevelState::Targeting; }, 120));
  ASSERT_TRUE(
      RunUntil([&] { return player->Gun()->transform()->gameObject()->ActiveInHierarchy(); }));
  EXPECT_EQ(player->Gun()->BulletsCount(), 3);

  // A release over E1 shoots it down.
  auto& ui = engine.GetSystem<platform::UISystem>();
  platform::Vector3 screen = Level()->CameraController()->CurrentCamera()->WorldToScreenPoint(
      e1->CenterPoint()->Position());
  ui.InjectPointerMove({screen.x, screen.y});
  ui.ProcessPointerEvents();
  Level()->InputController()->OnUp();
  ASSERT_TRUE(RunUntil([&] { return !e1->IsAlive(); }, 300));
  EXPECT_EQ(Level()->CurrentLevelState(), LevelState::Targeting);  // E2 is still listed

  // E2 fires 2.5 real seconds into the attack; its homing bullet reaches the rider.
  ASSERT_TRUE(RunUntil([&] { return Level()->CurrentLevelState() == LevelState::Default; }, 300));
  EXPECT_TRUE(e2->IsAlive());
  ASSERT_TRUE(RunUntil([&] { return riderHits > 0; }, 300));
  EXPECT_EQ(player->Health()->CurrentHealth(), 2);
}

TEST_F(ShippedCombatTest, TheRiderSmashesACrateAndABarrelBlastKillsTheEnemyBesideIt) {
  CreateLevel({Shipped("Prefabs/Combat/BreakableCrate", "Crate", 300, {0, 0, 5}),
               Shipped("Prefabs/Combat/ExplosiveBarrel", "Barrel", 310, {6, 0, 20}),
               Shipped("Prefabs/Characters/Enemy", "E1", 200, {4.5f, 0, 20}, 180)},
              ShippedRider());
  platform::Ref<BreakableObjects::BreakableObject> crate =
      Find<BreakableObjects::BreakableObject>("Crate");
  platform::Ref<ExplosionObject> barrel = Find<ExplosionObject>("Barrel");

  LevelsManager::Instance().StartLevel();
  ASSERT_TRUE(RunUntil([&] { return crate->IsBroken(); }, 120));
  EXPECT_EQ(crate->Fragments()->Find("fragments")->ChildCount(), 8);
  Frames(150);
  EXPECT_FALSE(crate);
  EXPECT_TRUE(player->IsAlive());
  EXPECT_GT(player->transform()->Position().z, 10.0f);  // the ride went on

  barrel->DestroyObject();
  EXPECT_FALSE(Find<Enemy>("E1")->IsAlive());
  Frames(1);
  EXPECT_NE(
      EffectsManager::Instance().gameObject()->GetComponentInChildren<platform::ParticleSystem>(),
      nullptr);  // the blast's copy outlives the barrel
  Frames(30);
  EXPECT_FALSE(barrel);
}

// The layout a level uses for an attack in the air: a run-up and a springboard thrown onto a
// landing ground from z = 30, the attack rig on the rising part of the arc, two enemies
// waiting on the landing ground.
TEST_F(ShippedCombatTest, AnAttackOnTheSpringboardArcSlowsTheFlightAndTheRiderLandsAfterIt) {
  auto volume = [](const char* name, platform::Vector3 at, nlohmann::json component) {
    return nlohmann::json{
        {"name", name},
        {"position", {at.x, at.y, at.z}},
        {"components",
         {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {4, 2, 0.5}}}}},
          component}}};
  };
  nlohmann::json landing = Box("Landing", "Ground", {0, -0.5f, 50}, {20, 1, 40});
  landing["id"] = 3;
  nlohmann::json attack = Shipped("Prefabs/Combat/AttackSetup", "Attack", 300, {0, 3, 12});
  attack["overrides"] = {
      {{"type", "AttackTrigger"},
       {"fields",
        {{"_triggerEnemies",
          {{{"Enemy", {{"ref", 200}}}, {"DelayToTargeting", 0.3}, {"DelayToShot", 3.0}},
           {{"Enemy", {{"ref", 220}}}, {"DelayToTargeting", 0.6}, {"DelayToShot", 0.9}}}}}}}};
  CreateLevel({landing,
               {{"name", "LandingPoint"}, {"id", 2}, {"position", {0, 0, 30}}},
               volume("RunUp", {0, 1, 3}, {{"type", "BeforeSpringBoardTrigger"}}),
               volume("SpringBoard", {0, 1, 6},
                      {{"type", "SpringBoardTrigger"},
                       {"fields",
                        {{"_springBoardParameter",
                          {{"JumpTime", 1.5},
                           {"JumpHeight", 5},
                           {"LandingPoint", {{"ref", 2}}},
                           {"LandingObject", {{"ref", 3}}}}}}}}),
               attack,
               Shipped("Prefabs/Characters/Enemy", "E1", 200, {-2, 0, 40}, 180),
               Shipped("Prefabs/Characters/Enemy", "E2", 220, {2, 0, 42}, 180)},
              ShippedRider());
  LevelsManager::Instance().StartLevel();
  Frames(10);
  float rideHeight = player->transform()->Position().y;
  ASSERT_TRUE(RunUntil([&] { return Level()->CurrentLevelState() == LevelState::Targeting; }, 240));
  EXPECT_GT(player->transform()->Position().y, rideHeight + 1.5f);  // entered in the air
  double entered = Now();

  // E2 fires 1.5 real seconds into the attack, which ends it; the flight (1.5 game seconds in
  // all) is still going on then.
  ASSERT_TRUE(RunUntil([&] { return Level()->CurrentLevelState() == LevelState::Default; }, 240));
  EXPECT_GT(Now() - entered, 1.5);
  EXPECT_GT(player->transform()->Position().y, rideHeight + 1.0f);
  EXPECT_TRUE(Find<Enemy>("E1")->IsAlive());

  ASSERT_TRUE(RunUntil([&] { return player->Health()->CurrentHealth() < 3; }, 240));
  ASSERT_TRUE(RunUntil([&] { return player->transform()->Position().z > 31.0f; }, 240));
  Frames(30);
  EXPECT_TRUE(player->IsAlive());
  EXPECT_LT(player->transform()->Position().y, rideHeight + 0.5f);  // landed and riding
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

}  // namespace
