/*
 * Joints are tested first on single bodies, then as part of a puppet, a set of muscle bodies tied
 * to the nodes of a skeleton. While the puppet is alive its bodies are kinematic and follow the
 * nodes; after Kill they are simulated and the nodes follow them. The puppet tests share a fixture
 * that builds skeleton and puppet together and keeps the skeleton for tests that move it.
 */
#include <cmath>

#include "bridge_fixture.h"
#include "platform/log/log.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/cone_twist_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/puppet.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/physics_world/ragdoll_humanoid.h"

namespace bridge_test {
namespace {

TEST_F(BridgeTest, JointWithoutConnectedBodyPinsToTheWorld) {
  GameObject* bob = Ball({2, 5, 0}, 0.2f);
  auto* hinge = bob->AddComponent<HingeJoint>();
  hinge->SetAxis({0, 0, 1});
  hinge->SetAnchor({-2, 0, 0});  // the pivot at (0, 5, 0)
  ASSERT_TRUE(hinge->IsConnected());
  float lowest = 5;
  // A swing from level to the bottom takes about 0.84 seconds, some 50 steps, so 120 steps surely
  // pass the lowest point at y = 3. Distance and plane are checked at every step because a joint
  // may give way briefly and recover.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    Vector3 p = bob->transform()->Position();
    ASSERT_NEAR(Vector3::Distance(p, {0, 5, 0}), 2.0f, 0.02f) << "step " << i;
    ASSERT_NEAR(p.z, 0.0f, 1e-3f) << "swings in its plane";
    lowest = std::fmin(lowest, p.y);
  }
  EXPECT_LT(lowest, 3.1f) << "it swung down through the bottom";
}

TEST_F(BridgeTest, HingeLimitsHoldAndJointsComeBackWithTheirBodies) {
  GameObject* post = CreateObject("Post");
  post->transform()->SetPosition({0, 5, 0});
  auto* postBody = post->AddComponent<Rigidbody>();
  postBody->SetKinematic(true);
  post->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
  GameObject* arm = CreateObject("Arm");
  arm->transform()->SetPosition({1, 5, 0});
  arm->AddComponent<Rigidbody>();
  // The arm reaches from x = 0.2 to 1.8 and the post only to 0.1, so the two boxes do not touch
  // and the hinge limit alone stops the arm.
  arm->AddComponent<BoxCollider>()->SetSize({1.6f, 0.1f, 0.1f});
  auto* hinge = arm->AddComponent<HingeJoint>();
  hinge->SetConnectedBody(postBody);
  hinge->SetAnchor({-1, 0, 0});
  hinge->SetAxis({0, 0, 1});
  hinge->SetUseLimits(true);
  hinge->SetLimits(-30, 30);
  Frames(120);
  EXPECT_NEAR(hinge->Angle(), -30.0f, 3.0f) << "hangs at its lower limit";
  const float y = arm->transform()->Position().y;
  // The arm's centre is 1 from the pivot, so at 30 degrees below level it hangs sin(30°) = 0.5
  // lower, at 4.5.
  EXPECT_NEAR(y, 5.0f - std::sin(30.0f * 3.14159265f / 180.0f), 0.05f);

  // The post's body is made anew: the joint is made again with it.
  post->SetActive(false);
  // Losing the connected body's world object breaks the joint at once. No frame runs before the
  // post returns, so the arm has no time to fall.
  EXPECT_FALSE(hinge->IsConnected());
  post->SetActive(true);
  Frames(60);
  EXPECT_TRUE(hinge->IsConnected());
  // The remade joint must keep its original zero angle. Were the current pose taken as zero, the
  // arm could sink another 30 degrees, to about 4.13.
  EXPECT_NEAR(arm->transform()->Position().y, y, 0.05f) << "held, not fallen";
}

// Adds a skeleton and a puppet that follows it to the scene fixture.
class PuppetTest : public BridgeTest {
 protected:
  // A skeleton with a node for each part of the humanoid (all but `missing`), placed as the
  // parts, and a puppet following it.
  Puppet* MakePuppet(Vector3 at, const std::string& missing = "") {
    skeleton = CreateObject("Skeleton");
    skeleton->transform()->SetPosition(at);
    for (const RagdollMuscleDesc& part : HumanoidRagdollDesc().muscles) {
      if (part.name == missing) continue;
      CreateObject(part.name, skeleton->transform())->transform()->SetLocalPosition(part.position);
    }
    GameObject* object = CreateObject("Puppet");
    object->transform()->SetPosition(at);
    // Muscle data and target root must be in place before the puppet starts: added to an active
    // object, a Puppet without muscles logs its warning immediately.
    object->SetActive(false);
    auto* puppet = object->AddComponent<Puppet>();
    puppet->SetMuscleData({.humanoid = true, .list = {}});
    puppet->SetTargetRoot(skeleton->transform());
    object->SetActive(true);
    return puppet;
  }
  // Set by MakePuppet and null before that; a second call replaces the pointer.
  GameObject* skeleton = nullptr;
};

TEST_F(PuppetTest, AliveMusclesFollowTheSkeletonAndKillLetsThemFall) {
  Ground();
  LogCapture log;
  Puppet* puppet = MakePuppet({0, 0, 0});
  ASSERT_EQ(puppet->Muscles().size(), 11u);
  // A node that cannot be found would be logged, so an empty log means each muscle found its
  // target.
  EXPECT_EQ(log.Entries().size(), 0u);
  const PuppetMuscle* pelvis = puppet->FindMuscle("pelvis");
  const PuppetMuscle* head = puppet->FindMuscle("head");
  ASSERT_TRUE(pelvis && head);
  EXPECT_EQ(pelvis->gameObject->Layer(), LayerMask::NameToLayer("Ragdoll"));
  EXPECT_TRUE(pelvis->rigidbody->IsKinematic());
  EXPECT_NE(pelvis->gameObject->GetComponent<CapsuleCollider>(), nullptr);
  EXPECT_NE(head->gameObject->GetComponent<ConeTwistJoint>(), nullptr);
  EXPECT_NE(puppet->FindMuscle("leftShin")->gameObject->GetComponent<HingeJoint>(), nullptr);

  // Alive: the muscles follow their nodes up, held against gravity.
  Transform* hips = skeleton->transform()->Find("pelvis");
  // Thirty moves of 0.01 lift the skeleton by 0.3, at 0.01 * 60 = 0.6 units per second, the
  // velocity the kinematic pelvis is expected to show.
  for (int i = 0; i < 30; ++i) {
    skeleton->transform()->SetPosition(skeleton->transform()->Position() + Vector3(0, 0.01f, 0));
    Frames(1);
  }
  EXPECT_NEAR(head->rigidbody->Position().y, 1.675f + 0.3f, 1e-3f);
  EXPECT_NEAR(pelvis->rigidbody->Position().y, 1.3f, 1e-3f);
  EXPECT_NEAR(pelvis->rigidbody->Velocity().y, 0.6f, 0.01f);

  puppet->Kill();
  EXPECT_FALSE(puppet->IsAlive());
  EXPECT_FALSE(pelvis->rigidbody->IsKinematic());
  Frames(1);
  // One step of gravity takes 9.81 / 60 = 0.16 from the upward 0.6, leaving about 0.44. A body
  // released at rest would already be moving down.
  EXPECT_GT(pelvis->rigidbody->Velocity().y, 0.4f) << "keeps the animation's velocity at first";
  Frames(180);
  EXPECT_LT(pelvis->rigidbody->Position().y, 0.4f) << "collapsed to the ground";
  EXPECT_GT(pelvis->rigidbody->Position().y, 0.0f) << "on the ground, not through it";
  EXPECT_LT(head->rigidbody->Position().y, 0.6f);
  // Dead, the nodes follow the bodies.
  EXPECT_NEAR(Vector3::Distance(hips->Position(), pelvis->rigidbody->Position()), 0.0f, 1e-3f);
}

TEST_F(PuppetTest, SleepingIsAllowedUnlessTurnedOff) {
  Ground();
  LogCapture log;
  Puppet* puppet = MakePuppet({0, 0, 0});
  puppet->Kill();
  Frames(600);
  // Ten seconds after Kill all eleven bodies must have come to rest, which gives the next part
  // sleeping bodies to work on.
  int sleeping = 0;
  for (const PuppetMuscle& m : puppet->Muscles()) sleeping += m.rigidbody->IsSleeping() ? 1 : 0;
  EXPECT_EQ(sleeping, 11);
  // Turning sleep off has to wake bodies that are already asleep, and then keep them awake over
  // the following frames.
  puppet->SetSleepAllowed(false);
  Frames(10);
  for (const PuppetMuscle& m : puppet->Muscles()) EXPECT_FALSE(m.rigidbody->IsSleeping());
}

TEST_F(PuppetTest, PuppetProblemsAreReportedAndHarmless) {
  LogCapture log;
  GameObject* object = CreateObject("Empty");
  auto* empty = object->AddComponent<Puppet>();
  EXPECT_TRUE(log.ContainsWarning("Puppet on Empty has no muscles"));
  EXPECT_TRUE(empty->Muscles().empty());
  // Kill must still change the state when there are no muscles to release.
  empty->Kill();
  Frames(5);
  EXPECT_FALSE(empty->IsAlive());

  Puppet* headless = MakePuppet({3, 0, 0}, "head");
  EXPECT_TRUE(log.ContainsWarning("no node \"head\" under Skeleton"));
  // The muscle itself is still made when its node is absent; only its target stays null, so code
  // that uses targets has to check for that.
  EXPECT_EQ(headless->FindMuscle("head")->target.Get(), nullptr);
  EXPECT_NE(headless->FindMuscle("spine")->target.Get(), nullptr);
}

}  // namespace
}  // namespace bridge_test
