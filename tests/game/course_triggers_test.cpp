#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/effects/effects_manager.h"
#include "game/activate_tutorial_trigger.h"
#include "game/coin_trigger.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "resources/main_money_handler.h"
#include "support/game/course_fixture.h"

namespace {

using Quorvane::ResourcesFramework::CurrencyUpdateData;
using Quorvane::ResourcesFramework::Demo::MainMoneyHandler;

class CourseTriggersTest : public CourseLevelTest {
 protected:
  platform::GameObject* Piece(const char* name) const {
    platform::Transform* piece = level->transform()->Find(name);
    return piece ? piece->gameObject() : nullptr;
  }
};

// A coin volume at `z` worth 5, with a sparkle effect that is kept under the effects manager.
nlohmann::json Coin(const std::string& name, float z, int id) {
  nlohmann::json coin = CourseLevelTest::Volume(
      name, {0, 1, z},
      {{{"type", "EffectSpawner"},
        {"id", id},
        {"fields",
         {{"info", {{"SourceEffect", {{"ref", id + 1}}}, {"UseSourceTransform", false}}}}}},
       {{"type", "CoinTrigger"},
        {"fields",
         {{"_cost", 5},
          {"_effectSpawner", {{"ref", id}}},
          {"_destroySoundName", "coin_pickup"}}}}});
  coin["children"] = {
      {{"name", "Sparkle"}, {"id", id + 1}, {"components", {{{"type", "ParticleSystem"}}}}}};
  return coin;
}

TEST_F(CourseTriggersTest, ACoinPaysOnceAndItsSparkleOutlivesIt) {
  CreateLevel({Ground(-5, 70), Coin("Coin", 4, 10), Coin("FarCoin", 50, 20)});
  std::vector<std::pair<int, int>> balances;
  MainMoneyHandler::Instance().UpdateBalance.Add(
      [&](CurrencyUpdateData d) { balances.emplace_back(d.newBalance, d.oldBalance); });
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return Body()->Position().z > 6.0f; }));
  EXPECT_EQ(balances, (std::vector<std::pair<int, int>>{{5, 0}}));
  EXPECT_EQ(Piece("Coin"), nullptr);
  platform::Transform* effects = EffectsManager::Instance().transform();
  ASSERT_EQ(effects->ChildCount(), 1);
  EXPECT_TRUE(
      effects->GetChild(0)->gameObject()->GetComponent<platform::ParticleSystem>()->IsPlaying());

  // Two entries before the coin is gone (removal waits for the end of the frame) pay once.
  auto* farCoin = Piece("FarCoin")->GetComponent<CoinTrigger>();
  farCoin->Trigger();
  farCoin->Trigger();
  Frames(1);
  EXPECT_EQ(balances, (std::vector<std::pair<int, int>>{{5, 0}, {10, 5}}));
  EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 10);
  EXPECT_EQ(Piece("FarCoin"), nullptr);
  EXPECT_FALSE(log.ContainsWarning("Missing sound"));
}

TEST_F(CourseTriggersTest, OnlyAutomaticTutorialTriggersShowTheirHintOnEntry) {
  auto tutorial = [](const char* name, float z, const char* type, const char* control) {
    return Volume(
        name, {0, 1, z},
        {{{"type", "ActivateTutorialTrigger"},
          {"fields",
           {{"_info", {{"TutorialType", type}, {"TimeScale", 0.5f}, {"ControlType", control}}}}}}});
  };
  CreateLevel({Ground(-5, 70), tutorial("Automatic", 3, "Railing", "Automatic"),
               tutorial("Manual", 6, "Attack", "Manual")});
  std::vector<TutorialType> shown;
  level->TutorialEvent.Add([&](TutorialActivateInfo info) { shown.push_back(info.TutorialType); });
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return Body()->Position().z > 8.0f; }));
  EXPECT_EQ(shown, std::vector<TutorialType>{TutorialType::Railing});
  Piece("Manual")->GetComponent<ActivateTutorialTrigger>()->Activate();
  EXPECT_EQ(shown, (std::vector<TutorialType>{TutorialType::Railing, TutorialType::Attack}));
}

TEST_F(CourseTriggersTest, MovementSetupRampsRunInListOrderAndTheLastOfAParameterWins) {
  CreateLevel(
      {Ground(-5, 70),
       Volume("Setup", {0, 1, 4},
              {{{"type", "SetupCharacterTrigger"},
                {"fields",
                 {{"_parameters",
                   {{{"PlayerTriggerParameter", "Move"}, {"Value", 20}, {"Duration", 2}},
                    {{"PlayerTriggerParameter", "Jump"}, {"Value", 9}, {"Duration", 0.5f}},
                    {{"PlayerTriggerParameter", "Move"}, {"Value", 4}, {"Duration", 0.5f}}}}}}}})});
  StartRun();
  ASSERT_TRUE(
      RunUntil([&] { return Movement()->IsParameterRamping(PlayerTriggerParameter::Jump); }));
  Frames(40);
  EXPECT_FLOAT_EQ(Movement()->ForceJump(), 9.0f);
  EXPECT_FLOAT_EQ(Movement()->ForceMove(), 4.0f);
  EXPECT_FALSE(Movement()->IsParameterRamping(PlayerTriggerParameter::Move));
  Frames(120);  // the killed ramp to 20 never comes back
  EXPECT_FLOAT_EQ(Movement()->ForceMove(), 4.0f);
}

TEST_F(CourseTriggersTest, AStuntTriggerSwapsInItsClipsAndPlaysTheStunt) {
  CreateLevel(
      {Ground(-5, 70), Volume("Stunt", {0, 1, 4},
                              {{{"type", "ReloadStuntAnimationTrigger"},
                                {"fields",
                                 {{"_animations",
                                   {{"Avatar", {{"asset", "Test/Clips/KickflipAvatar"}}},
                                    {"Board", {{"asset", "Test/Clips/KickflipBoard"}}}}}}}}})});
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return Body()->Position().z > 6.0f; }));
  EXPECT_EQ(AvatarAnimator()->RuntimeController()->ResolveClip(Clip("Push_Slow_C_Avatar")),
            Clip("KickflipAvatar"));
  EXPECT_EQ(BoardAnimator()->RuntimeController()->ResolveClip(Clip("Push_Slow_C_Board")),
            Clip("KickflipBoard"));
  EXPECT_TRUE(AvatarAnimator()->IsTriggerSet("Stunt"));
  EXPECT_TRUE(BoardAnimator()->IsTriggerSet("Stunt"));
}

// The level has no screens here, so the win screen's request shows as its failed lookup.
struct FinishCase {
  const char* name;
  float finishZ;  // the pre-finish volume stands at z = 60
  bool won;
};

class FinishTest : public CourseTriggersTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, TheFinishVolumeStopsTheRiderAndWinsOnlyAfterThePreFinish) {
  CreateLevel({Ground(-5, 100),
               Volume("Finish", {0, 1, GetParam().finishZ}, {{{"type", "FinishTrigger"}}})});
  int finishes = 0;
  player->OnFinishEvent.Add([&] { ++finishes; });
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return finishes > 0; }));
  EXPECT_FALSE(Movement()->Enabled());
  EXPECT_TRUE(player->IsAlive());
  Frames(150);  // past the win screen's delay
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(log.ContainsError("Can't find screen ResultWinScreen"), GetParam().won);
  EXPECT_FALSE(log.ContainsError("Can't find screen ResultLoseScreen"));
}

INSTANTIATE_TEST_SUITE_P(Courses, FinishTest,
                         ::testing::Values(FinishCase{"AfterThePreFinish", 64, true},
                                           FinishCase{"BeforeThePreFinish", 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
