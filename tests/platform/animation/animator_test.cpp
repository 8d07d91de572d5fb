#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

std::vector<std::string> calls;

class Recording : public StateMachineBehaviour {
 public:
  explicit Recording(std::string tag) : tag_(std::move(tag)) {}
  void OnStateEnter(Animator&) override { calls.push_back(tag_ + ".enter"); }
  void OnStateExit(Animator&) override { calls.push_back(tag_ + ".exit"); }

 private:
  std::string tag_;
};

struct EventSink : Component, IAnimationEventListener {
  std::vector<std::string> keys;
  void OnAnimationEvent(const std::string& key) override { keys.push_back(key); }
};

std::unique_ptr<AnimationClip> MakeClip(const std::string& name, float length, float endX,
                                        bool loop = false) {
  auto clip = std::make_unique<AnimationClip>();
  clip->SetName(name);
  clip->SetLength(length);
  clip->SetLoop(loop);
  clip->AddCurve({"", "position.x", AnimationCurve::Linear(0, 0, length, endX)});
  return clip;
}

// Idle --Show--> Showing --(exit time)--> Shown;  Any --Hide--> Hidden
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    calls.clear();
    TypeRegistry::Global().RegisterStateBehaviour("Recording", [](const nlohmann::json& f) {
      return std::make_unique<Recording>(f.value("tag", "?"));
    });
    showClip = MakeClip("ShowClip", 0.5f, 10.0f);
    showClip->AddEvent({0.25f, "half"});
    altClip = MakeClip("Alt", 0.5f, -10.0f);
    controller.parameters = {{"Show", AnimatorParameterType::Trigger, 0},
                             {"Hide", AnimatorParameterType::Trigger, 0},
                             {"Fast", AnimatorParameterType::Bool, 0}};
    controller.states = {{"Idle", nullptr, 1.0f, {{"Recording", {{"tag", "idle"}}}}},
                         {"Showing", showClip.get(), 1.0f, {{"Recording", {{"tag", "showing"}}}}},
                         {"Shown", nullptr, 1.0f, {}},
                         {"Hidden", nullptr, 1.0f, {}}};
    controller.transitions = {{"Idle", "Showing", {{"Show", AnimatorConditionMode::If, 0}}},
                              {"Showing", "Shown", {}, true, 1.0f},
                              {"Any", "Hidden", {{"Hide", AnimatorConditionMode::If, 0}}}};
    controller.defaultState = "Idle";
    object = CreateObject("Panel");
    sink = object->AddComponent<EventSink>();
    animator = object->AddComponent<Animator>();
    animator->SetController(&controller);
  }
  Engine engine;
  std::unique_ptr<AnimationClip> showClip, altClip;
  AnimatorController controller;
  GameObject* object = nullptr;
  EventSink* sink = nullptr;
  Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, TriggerStartsAClipThatHandsOverAtItsEnd) {
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(calls, (std::vector<std::string>{"idle.enter"}));
  animator->SetTrigger("Show");
  engine.StepFrames(15);  // 0.25 s into the clip
  EXPECT_EQ(animator->CurrentStateName(), "Showing");
  EXPECT_NEAR(object->transform()->LocalPosition().x, 5.0f, 0.4f);
  EXPECT_FALSE(animator->IsTriggerSet("Show"));  // consumed by the transition
  engine.StepFrames(30);
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
  EXPECT_FLOAT_EQ(object->transform()->LocalPosition().x, 10.0f);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"idle.enter", "idle.exit", "showing.enter", "showing.exit"}));
  EXPECT_EQ(sink->keys, (std::vector<std::string>{"half"}));
}

TEST_F(AnimatorTest, AnyStateTransitionAndUnknownParameters) {
  LogCapture log;
  animator->SetTrigger("Hide");
  animator->SetTrigger("Missing");
  engine.StepFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Hidden");
  EXPECT_TRUE(log.ContainsWarning("does not exist"));
}

TEST_F(AnimatorTest, TransitionsFromAnyComeFirstThenTheStatesOwnInTheirOrder) {
  // Two transitions leave Idle and both hold: the first listed fires. With Hide set too, the
  // transition from Any fires although it is listed after them.
  controller.transitions.push_back({"Idle", "Shown", {{"Fast", AnimatorConditionMode::If, 0}}});
  GameObject* other = CreateObject("Other");
  auto* second = other->AddComponent<Animator>();
  second->SetController(&controller);
  for (Animator* a : {animator, second}) {
    a->SetTrigger("Show");
    a->SetBool("Fast", true);
  }
  animator->SetTrigger("Hide");
  calls.clear();
  engine.StepFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Hidden");
  EXPECT_EQ(second->CurrentStateName(), "Showing");
  // The first went to Hidden straight from Idle, never through Showing.
  EXPECT_EQ(calls, (std::vector<std::string>{"idle.exit", "idle.exit", "showing.enter"}));
}

TEST_F(AnimatorTest, OverridesReplaceClipsByNameAndStack) {
  auto first = std::make_shared<AnimatorOverrideController>(animator->RuntimeController());
  EXPECT_TRUE(first->Override("ShowClip", altClip.get()));
  EXPECT_FALSE(first->Override("NoSuchClip", altClip.get()));
  animator->SetRuntimeController(first);
  auto second = std::make_shared<AnimatorOverrideController>(animator->RuntimeController());
  animator->SetRuntimeController(second);  // stacking keeps the first replacement
  animator->SetTrigger("Show");
  engine.StepFrames(29);
  EXPECT_LT(object->transform()->LocalPosition().x, -8.0f);
}

TEST_F(AnimatorTest, UnscaledAnimatorsIgnoreSlowMotion) {
  Time::SetTimeScale(0.0f);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  animator->SetTrigger("Show");
  engine.StepFrames(40);
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, CopiesStartFromTheDefaultState) {
  animator->SetTrigger("Show");
  engine.StepFrames(40);
  GameObject* copy = Instantiate(*object);
  EXPECT_EQ(copy->GetComponent<Animator>()->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoundCurvesFollowReplacedPartsAndSwappedClips) {
  // Showing also moves a child "Part"; it is missing at first, then added, then replaced.
  showClip->AddCurve({"Part", "position.y", AnimationCurve::Linear(0, 0, 0.5f, 10.0f)});
  animator->SetTrigger("Show");
  engine.StepFrames(3);
  Transform* part = CreateObject("Part", object->transform())->transform();
  engine.StepFrames(3);  // 0.1 s in
  EXPECT_NEAR(part->LocalPosition().y, 2.0f, 0.4f);

  Destroy(part->gameObject());  // gone at the end of the next frame
  Transform* replacement = CreateObject("Part", object->transform())->transform();
  engine.StepFrames(3);  // 0.15 s in
  EXPECT_NEAR(replacement->LocalPosition().y, 3.0f, 0.4f);

  // A clip swapped in while its state plays is sampled from the next frame on.
  auto swapped = std::make_shared<AnimatorOverrideController>(animator->RuntimeController());
  ASSERT_TRUE(swapped->Override("ShowClip", altClip.get()));
  animator->SetRuntimeController(swapped);
  engine.StepFrames(1);  // 0.167 s into Alt
  EXPECT_EQ(animator->CurrentStateName(), "Showing");
  EXPECT_NEAR(object->transform()->LocalPosition().x, -3.33f, 0.4f);
}

TEST_F(AnimatorTest, TransitionsAndStatesAddedToAPlayingControllerApply) {
  engine.StepFrames(1);
  controller.transitions.push_back({"Idle", "Shown", {{"Fast", AnimatorConditionMode::If, 0}}});
  animator->SetBool("Fast", true);
  engine.StepFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Shown");

  // A new state with a behaviour: entering it runs the behaviour (its list is made then).
  controller.states.push_back({"Late", nullptr, 1.0f, {{"Recording", {{"tag", "late"}}}}});
  controller.transitions.push_back({"Any", "Late", {{"Show", AnimatorConditionMode::If, 0}}});
  calls.clear();
  animator->SetTrigger("Show");
  engine.StepFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Late");
  EXPECT_EQ(calls, std::vector<std::string>{"late.enter"});
}
