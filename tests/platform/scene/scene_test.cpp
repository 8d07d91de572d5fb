#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"

using namespace platform;

namespace {

std::vector<std::string>* journal = nullptr;

// Records every hook it receives as "<name>.<Hook>".
class Recorder : public Component {
 public:
  std::string label = "r";
  void Note(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

class Idle : public Component {};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { journal = &log; }
  ~SceneTest() override { journal = nullptr; }
  Engine engine;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(SceneTest, LifecycleRunsCreatedEnabledStartedThenFrameCalls) {
  GameObject* go = CreateObject("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  log.clear();
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  engine.StepFrames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(SceneTest, DisabledComponentsAndInactiveObjectsGetNoFrameCalls) {
  GameObject* parent = CreateObject("P");
  GameObject* child = CreateObject("C", parent->transform());
  auto* r = child->AddComponent<Recorder>();
  engine.StepFrames(1);
  log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  engine.StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable"}));
  log.clear();
  parent->SetActive(true);
  r->SetEnabled(false);
  engine.StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnEnable", "r.OnDisable"}));
}

TEST_F(SceneTest, AwakeWaitsUntilTheObjectFirstBecomesActive) {
  GameObject* go = CreateObject("A");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneTest, DestructionIsDeferredToTheEndOfTheFrameAndStopsCalls) {
  GameObject* go = CreateObject("A");
  go->AddComponent<Recorder>();
  GameObject* child = CreateObject("B", go->transform());
  child->AddComponent<Recorder>()->label = "b";
  engine.StepFrames(1);
  Ref<GameObject> handle(go);
  Ref<Recorder> childComponent(child->GetComponent<Recorder>());
  log.clear();
  Destroy(go);
  EXPECT_TRUE(handle);  // still there until the frame ends
  EXPECT_TRUE(go->IsDestroying());
  engine.StepFrames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childComponent);
  EXPECT_EQ(log,
            (std::vector<std::string>{"r.OnDisable", "b.OnDisable", "r.OnDestroy", "b.OnDestroy"}));
  log.clear();
  engine.StepFrames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, DelayedDestroyCountsGameTime) {
  GameObject* go = CreateObject("A");
  Ref<GameObject> handle(go);
  Destroy(go, 1.0f);
  Time::SetTimeScale(0.5f);
  engine.StepFrames(100);  // 100/60 real s = 0.83 game s
  EXPECT_TRUE(handle);
  engine.StepFrames(30);  // 1.08 game s
  EXPECT_FALSE(handle);
}

TEST_F(SceneTest, ComponentDestroyKeepsTheObject) {
  GameObject* go = CreateObject("A");
  Ref<Recorder> r(go->AddComponent<Recorder>());
  Destroy(r.Get());
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // a dying component is not found
  engine.StepFrames(1);
  EXPECT_FALSE(r);
  EXPECT_EQ(go->Components().size(), 1u);  // the transform stays
}

TEST_F(SceneTest, HierarchyKeepsWorldPoseWhenAskedAndSearchesChildren) {
  GameObject* a = CreateObject("A");
  a->transform()->SetPosition({1, 2, 3});
  a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* b = CreateObject("B");
  b->transform()->SetPosition({1, 2, 4});
  b->transform()->SetParent(a->transform(), true);
  EXPECT_TRUE(b->transform()->Position() == Vector3(1, 2, 4));
  EXPECT_TRUE(b->transform()->LocalPosition() == Vector3(-1, 0, 0));
  GameObject* c = CreateObject("C");
  c->transform()->SetLocalPosition({0, 0, 1});
  c->transform()->SetParent(a->transform(), false);
  EXPECT_TRUE(c->transform()->Position() == Vector3(2, 2, 3));
  EXPECT_EQ(a->transform()->Find("C"), c->transform());
  EXPECT_EQ(a->transform()->Find("missing"), nullptr);
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(a->transform()->GetChild(0), c->transform());
  EXPECT_EQ(FindObject("B"), b);
  b->SetActive(false);
  EXPECT_EQ(FindObject("B"), nullptr);
  EXPECT_TRUE(a->transform()->Forward() == Vector3::right());
}

// The world pose worked out afresh from the local poses up the chain.
struct FreshPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};
FreshPose FreshPoseOf(const Transform& t) {
  FreshPose pose{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  for (const Transform* p = t.Parent(); p; p = p->Parent()) {
    pose.position =
        p->LocalRotation() * Vector3::Scale(p->LocalScale(), pose.position) + p->LocalPosition();
    pose.rotation = p->LocalRotation() * pose.rotation;
    pose.scale = Vector3::Scale(p->LocalScale(), pose.scale);
  }
  return pose;
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what, const std::string& name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " after " << name;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " after " << name;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " after " << name;
}

TEST_F(SceneTest, CachedWorldPosesFollowEveryChangeAbove) {
  // Root -> Middle -> Leaf, and Other beside them; each case reads the leaf's world pose (so
  // that it is cached), changes something above it, and reads it again.
  struct Tree {
    Transform *root, *middle, *leaf, *other;
  };
  const std::vector<std::pair<std::string, std::function<void(Tree&)>>> changes = {
      {"SetLocalPosition",
       [](Tree& t) {
         t.root->SetLocalPosition({4, 0, 0});
       }},
      {"SetLocalRotation", [](Tree& t) { t.root->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
      {"SetLocalEulerAngles",
       [](Tree& t) {
         t.middle->SetLocalEulerAngles({30, 0, 0});
       }},
      {"SetLocalScale",
       [](Tree& t) {
         t.middle->SetLocalScale({3, 3, 4});
       }},
      {"SetPosition",
       [](Tree& t) {
         t.middle->SetPosition({0, 5, 0});
       }},
      {"SetRotation", [](Tree& t) { t.middle->SetRotation(Quaternion::Euler(0, 45, 0)); }},
      {"SetPositionAndRotation",
       [](Tree& t) {
         t.root->SetPositionAndRotation({1, 1, 1}, Quaternion::Euler(10, 0, 0));
       }},
      {"Translate",
       [](Tree& t) {
         t.root->Translate({0, 0, 2});
       }},
      {"Rotate",
       [](Tree& t) {
         t.middle->Rotate({0, 0, 30});
       }},
      {"Rotate in world space",
       [](Tree& t) {
         t.middle->Rotate({0, 0, 30}, false);
       }},
      {"LookAt",
       [](Tree& t) {
         t.root->LookAt({5, 0, 5});
       }},
      {"SetParent keeping the local pose", [](Tree& t) { t.middle->SetParent(t.other, false); }},
      {"SetParent keeping the world pose, then the new parent moves",
       [](Tree& t) {
         t.middle->SetParent(t.other, true);
         t.other->SetLocalPosition({0, -3, 0});
       }},
      {"SetParent to no parent", [](Tree& t) { t.leaf->SetParent(nullptr, false); }},
  };
  for (const auto& [name, change] : changes) {
    Tree t;
    t.root = CreateObject("Root")->transform();
    t.root->SetLocalPosition({1, 2, 3});
    t.root->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    t.middle = CreateObject("Middle", t.root)->transform();
    t.middle->SetLocalPosition({0, 1, 0});
    t.middle->SetLocalScale({2, 2, 2});
    t.leaf = CreateObject("Leaf", t.middle)->transform();
    t.leaf->SetLocalPosition({1, 0, 0});
    t.leaf->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    t.other = CreateObject("Other")->transform();
    t.other->SetLocalPosition({-7, 0, 0});
    t.other->SetLocalScale({1, 0.5f, 1});
    const Vector3 positionBefore = t.leaf->Position();
    const Quaternion rotationBefore = t.leaf->Rotation();
    t.leaf->LossyScale();

    change(t);
    const FreshPose fresh = FreshPoseOf(*t.leaf);
    ExpectNear(t.leaf->Position(), fresh.position, "position", name);
    EXPECT_TRUE(t.leaf->Rotation() == fresh.rotation) << "rotation after " << name;
    ExpectNear(t.leaf->LossyScale(), fresh.scale, "scale", name);
    EXPECT_FALSE(fresh.position == positionBefore && fresh.rotation == rotationBefore)
        << name << " moves the leaf";
  }
}

TEST_F(SceneTest, UnrotatedLevelsMapPointsBitForBitAsTheTurnDoes) {
  // An unrotated level leaves the turn out; what it gives must be what the turn gives, signs
  // of zeros, tiny, huge and non-finite values included.
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f, -0.0f, 1.5f, -1.5f, 1e-45f, -3e38f, inf, std::nanf("")};
  auto same = [](Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  Transform* t = CreateObject("Level")->transform();
  for (int signs = 0; signs < 8; ++signs) {
    const Quaternion identity{signs & 1 ? -0.0f : 0.0f, signs & 2 ? -0.0f : 0.0f,
                              signs & 4 ? -0.0f : 0.0f, 1.0f};
    for (Vector3 position : {Vector3{0.0f, -0.0f, 2.0f}, Vector3{-0.0f, 0.0f, -0.0f}}) {
      t->SetLocalRotation(identity);
      t->SetLocalPosition(position);
      const Quaternion q = t->LocalRotation();
      for (float x : values) {
        for (float y : values) {
          for (float z : values) {
            const Vector3 p{x, y, z};
            ASSERT_TRUE(same(t->TransformPoint(p), q * p + position)) << x << " " << y << " " << z;
            ASSERT_TRUE(same(t->InverseTransformPoint(p), Quaternion::Inverse(q) * (p - position)))
                << x << " " << y << " " << z;
          }
        }
      }
    }
  }
}

TEST_F(SceneTest, ComponentSearchHonoursInactiveFlag) {
  GameObject* root = CreateObject("Root");
  GameObject* hidden = CreateObject("Hidden", root->transform());
  hidden->SetActive(false);
  auto* deep = hidden->AddComponent<Idle>();
  EXPECT_EQ(root->GetComponentInChildren<Idle>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Idle>(true), deep);
  EXPECT_EQ(root->GetComponentsInChildren<Idle>(true).size(), 1u);
  EXPECT_EQ(hidden->GetComponentInParent<Transform>(), hidden->transform());
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndWakesTheCopy) {
  GameObject* original = CreateObject("Enemy");
  original->SetLayer(3);
  auto* r = original->AddComponent<Recorder>();
  r->label = "copy";
  GameObject* gun = CreateObject("Gun", original->transform());
  gun->transform()->SetLocalPosition({0, 1, 0});
  GameObject* parent = CreateObject("Level");
  parent->transform()->SetPosition({10, 0, 0});
  log.clear();
  GameObject* copy = Instantiate(*original, parent->transform());
  EXPECT_EQ(copy->Name(), "Enemy");
  EXPECT_EQ(copy->Layer(), 3);
  EXPECT_EQ(copy->transform()->Parent(), parent->transform());
  Transform* copiedGun = copy->transform()->Find("Gun");
  ASSERT_NE(copiedGun, nullptr);
  EXPECT_NE(copiedGun, gun->transform());
  EXPECT_TRUE(copiedGun->Position() == Vector3(10, 1, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"copy.Awake", "copy.OnEnable"}));
}

TEST_F(SceneTest, PersistentRootsSurviveAnUnload) {
  GameObject* kept = CreateObject("Kept");
  engine.GetScene().DontDestroyOnLoad(kept);
  Ref<GameObject> gone(CreateObject("Level"));
  engine.GetScene().UnloadNonPersistent();
  EXPECT_FALSE(gone);
  EXPECT_EQ(FindObject("Kept"), kept);
}

TEST_F(SceneTest, PauseAndResumeReachListeningComponents) {
  CreateObject("A")->AddComponent<Recorder>();
  log.clear();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Pause", "r.Resume"}));
}

TEST_F(SceneTest, OnlyComponentsWithFrameHooksAreListed) {
  EXPECT_EQ(ComponentTypeOf<Idle>().callMask, 0u);
  EXPECT_EQ(ComponentTypeOf<Recorder>().callMask,
            kCallsUpdate | kCallsLateUpdate | kCallsFixedUpdate);
}

TEST(Engine, FixedStepsFollowGameTimeAndTheTimeScale) {
  Engine engine;
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* c = CreateObject("A")->AddComponent<Counter>();
  Time::SetFixedDeltaTime(0.02f);
  engine.StepFrames(60);  // one real second
  EXPECT_EQ(c->steps, 50);
  Time::SetTimeScale(0.5f);
  c->steps = 0;
  engine.StepFrames(60);
  EXPECT_EQ(c->steps, 25);
  EXPECT_NEAR(Time::GameTime(), 1.5, 1e-6);
  EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-6);
  Time::SetTimeScale(0.0f);
  c->steps = 0;
  engine.StepFrames(60);
  EXPECT_EQ(c->steps, 0);
}

TEST(Engine, LargestFrameTimeBoundsAHitch) {
  Engine engine;
  engine.StepFrames(1, 5.0);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), FrameTime::kDefaultMaximumDeltaTime);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
}
