#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/animator_utills/animator_helper.h"
#include "characters/animator_utills/bool.h"
#include "characters/animator_utills/float.h"
#include "characters/animator_utills/int.h"
#include "characters/animator_utills/trigger.h"
#include "core/events/events_manager.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/resources.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "support/game/course_fixture.h"

namespace {

// Counts the bus events of one key.
struct BusCounter : IEventHandler {
  explicit BusCounter(const std::string& key) : key(key) {
    EventsManager::Instance().Subscribe(key, this, false);
  }
  ~BusCounter() override { EventsManager::Instance().Unsubscribe(key, this); }
  void OnEvent(const std::string&, const EventParams& pars) override {
    ++count;
    EXPECT_TRUE(pars.empty());
  }
  std::string key;
  int count = 0;
};

class AnimationRelaysTest : public CourseTest {
 protected:
  // An animator object on the controller at `asset` with the given extra components.
  platform::Animator* Animated(const char* asset,
                               nlohmann::json components = nlohmann::json::array(),
                               nlohmann::json children = nlohmann::json::array()) {
    nlohmann::json animator = {{"type", "Animator"},
                               {"fields", {{"controller", {{"asset", asset}}}}}};
    components.insert(components.begin(), animator);
    return Spawn({{"name", "Animated"}, {"components", components}, {"children", children}})
        ->GetComponent<platform::Animator>();
  }
};

TEST_F(AnimationRelaysTest, JumpStatesRaiseIsJumpAndListenersSendTheirKeyOnLeaving) {
  auto controller = std::make_unique<platform::AnimatorController>();
  controller->parameters = {{"Go", platform::AnimatorParameterType::Trigger, 0.0f},
                            {"Back", platform::AnimatorParameterType::Trigger, 0.0f},
                            {"IsJump", platform::AnimatorParameterType::Bool, 0.0f}};
  platform::AnimatorStateDef idle;
  idle.name = "Idle";
  platform::AnimatorStateDef jump;
  jump.name = "Jump";
  jump.behaviours = {{"JumpStateMachine", nlohmann::json::object()},
                     {"StateAnimatorListener", {{"exitKey", "JumpEnded"}}}};
  controller->states = {idle, jump};
  controller->transitions = {{"Idle", "Jump", {{"Go"}}}, {"Jump", "Idle", {{"Back"}}}};
  controller->defaultState = "Idle";
  platform::Resources::AddAsset("Test/Jumping", std::move(controller));
  platform::Animator* animator = Animated("Test/Jumping");
  BusCounter ended("JumpEnded");

  animator->SetTrigger("Go");
  Frames(1);
  EXPECT_TRUE(animator->GetBool("IsJump"));
  EXPECT_EQ(ended.count, 0);
  animator->SetTrigger("Back");
  Frames(1);
  EXPECT_FALSE(animator->GetBool("IsJump"));
  EXPECT_EQ(ended.count, 1);
}

TEST_F(AnimationRelaysTest, AListenerWithAMalformedKeyIsReportedAndSendsNothing) {
  for (const nlohmann::json& fields :
       {nlohmann::json{{"exitKey", 3}}, nlohmann::json{{"exit", "JumpEnded"}}, nlohmann::json(7)}) {
    log.Clear();
    auto behaviour = platform::StateMachineBehaviours::Create("StateAnimatorListener", fields);
    ASSERT_NE(behaviour, nullptr) << fields;
    EXPECT_GT(log.Count(platform::LogLevel::Warning), 0) << fields;
  }
}

TEST_F(AnimationRelaysTest, AnimationEventKeysBecomeBusKeysAndEffects) {
  auto clip = std::make_unique<platform::AnimationClip>();
  clip->SetLength(1.0f);
  clip->AddEvent({0.1f, "Land"});
  clip->AddEvent({0.2f, "Nobody"});
  const platform::AnimationClip* landing = clip.get();
  platform::Resources::AddAsset("Test/Landing", std::move(clip));
  auto controller = std::make_unique<platform::AnimatorController>();
  platform::AnimatorStateDef state;
  state.name = "Land";
  state.clip = landing;
  controller->states = {state};
  platform::Resources::AddAsset("Test/Lands", std::move(controller));
  platform::Animator* animator =
      Animated("Test/Lands",
               {{{"type", "AnimationKeysEventHandler"},
                 {"fields", {{"_infos", {{{"Key", "Land"}, {"EventKey", "RiderLanded"}}}}}}},
                {{"type", "AnimationEffectEventHandler"},
                 {"fields", {{"_eventInfos", {{{"Key", "Land"}, {"Effect", {{"ref", 8}}}}}}}}},
                {{"type", "EffectSpawner"},
                 {"id", 8},
                 {"fields", {{"info", {{"SourceEffect", {{"ref", 9}}}}}}}}},
               {{{"name", "Dust"}, {"id", 9}, {"components", {{{"type", "ParticleSystem"}}}}}});
  BusCounter landed("RiderLanded");
  Frames(30);
  EXPECT_EQ(landed.count, 1);
  // The prepared dust and one played copy of it.
  platform::Transform* node = animator->transform();
  ASSERT_EQ(node->ChildCount(), 2);
  EXPECT_FALSE(node->GetChild(0)->gameObject()->ActiveSelf());
  EXPECT_TRUE(
      node->GetChild(1)->gameObject()->GetComponent<platform::ParticleSystem>()->IsPlaying());
}

TEST_F(AnimationRelaysTest, AParameterRecordIsPushedIntoEveryAnimatorOfTheList) {
  auto controller = std::make_unique<platform::AnimatorController>();
  controller->parameters = {{"Grounded", platform::AnimatorParameterType::Bool, 0.0f},
                            {"Speed", platform::AnimatorParameterType::Float, 0.0f},
                            {"Lane", platform::AnimatorParameterType::Int, 0.0f},
                            {"Wave", platform::AnimatorParameterType::Trigger, 0.0f}};
  platform::Resources::AddAsset("Test/Params", std::move(controller));
  std::vector<platform::Animator*> animators = {Animated("Test/Params"), nullptr,
                                                Animated("Test/Params")};
  using namespace AnimatorUtills;
  AnimatorHelper::AnimatorsSet(animators, Bool("Grounded", true));
  AnimatorHelper::AnimatorsSet(animators, Float("Speed", 2.5f));
  AnimatorHelper::AnimatorsSet(animators, Int("Lane", 3));
  AnimatorHelper::AnimatorsSet(animators, Trigger("Wave"));
  for (platform::Animator* animator : {animators[0], animators[2]}) {
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("Lane"), 3);
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
  }
}

}  // namespace
