/*
 * Exercises a jointed humanoid puppet in its two states. While alive, its bodies are kinematic and
 * follow root or muscle targets at each step; after Kill they become dynamic, keep the velocity
 * the targets gave them and fall under gravity. The tests look up muscles by name or index and
 * read the bodies behind them straight from the world, so they check what the simulation did and
 * not only what the puppet reports.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/log/log.h"
#include "platform/physics_world/ragdoll_humanoid.h"

namespace physics_test {
namespace {

using RagdollTest = PhysicsTest;

// Finds the lowest point of the puppet, taking each part as a capsule. The shape's height includes
// the round caps, so the cap centres lie height / 2 - radius from the middle along the local y
// axis, and the lower one minus the radius is the bottom. An upright capsule of height 1 and
// radius 0.1 at y = 1 gives 1 - 0.4 - 0.1 = 0.5.
float Lowest(const PhysicsWorld& world, const RagdollPuppet& puppet) {
  float lowest = 1e9f;
  for (const RagdollMuscle& m : puppet.Muscles()) {
    ColliderShape shape = world.Shape(m.collider);
    Vector3 axis = world.Rotation(m.body) * Vector3(0, shape.height / 2 - shape.radius, 0);
    Vector3 p = world.Position(m.body);
    lowest = std::fmin(lowest, std::fmin(p.y + axis.y, p.y - axis.y) - shape.radius);
  }
  return lowest;
}

TEST_F(RagdollTest, HumanoidHasTheStandardBuild) {
  RagdollDesc desc = HumanoidRagdollDesc();
  ASSERT_EQ(desc.muscles.size(), 11u);
  int cones = 0;
  int hinges = 0;
  float top = 0.0f;
  float bottom = 10.0f;
  for (const RagdollMuscleDesc& m : desc.muscles) {
    EXPECT_EQ(m.mass, 1.0f) << m.name;
    // Here cylinderHeight leaves the caps out, so a whole radius is added at each end.
    float half = m.cylinderHeight / 2 + m.radius;
    top = std::fmax(top, m.position.y + half);
    bottom = std::fmin(bottom, m.position.y - half);
    // A negative parent marks a root without a joint, so 11 muscles give 6 + 4 = 10 joints.
    if (m.parent < 0) continue;
    (m.joint == JointType::Hinge ? hinges : cones)++;
    if (m.joint == JointType::Hinge) {
      EXPECT_EQ(m.lowerLimit, -120.0f) << m.name;
      EXPECT_EQ(m.upperLimit, 0.0f) << m.name;
    }
  }
  EXPECT_EQ(cones, 6);
  EXPECT_EQ(hinges, 4);
  EXPECT_NEAR(top, 1.8f, 1e-4f);
  EXPECT_NEAR(bottom, 0.04f, 1e-4f);
}

// With no gravity, a freshly killed puppet must not move: its joints are satisfied in the bind
// pose, jointed parts (which overlap) do not collide and unjointed parts do not touch.
TEST_F(RagdollTest, BindPoseIsAtRestWhenKilled) {
  world.SetGravity({});
  RagdollPuppet puppet(world, HumanoidRagdollDesc(), {0, 1, 0});
  puppet.Kill();
  Steps(30);
  for (const RagdollMuscle& m : puppet.Muscles()) {
    EXPECT_LT(world.LinearVelocity(m.body).Magnitude(), 1e-3f) << m.name;
    EXPECT_LT(world.AngularVelocity(m.body).Magnitude(), 1e-3f) << m.name;
  }
  EXPECT_TRUE(contactEnters.empty());
}

TEST_F(RagdollTest, AliveFollowsTargetsAndKillKeepsTheAnimationVelocity) {
  RagdollPuppet puppet(world, HumanoidRagdollDesc());
  EXPECT_TRUE(puppet.IsAlive());
  const int head = puppet.FindMuscle("head");
  ASSERT_GE(head, 0);
  for (int i = 1; i <= 30; ++i) {
    // The target advances 2 * kDt per step, which is 2 m/s; after 30 steps, or half a second, it
    // stands at z = 1.
    puppet.SetRootTarget({0, 0, 2.0f * kDt * float(i)}, Quaternion());
    world.Step(kDt);
  }
  EXPECT_NEAR(world.Position(puppet.Muscles()[size_t(head)].body).z, 1.0f, 1e-4f);
  EXPECT_NEAR(world.Position(puppet.Muscles()[size_t(head)].body).y, 1.675f, 1e-4f)
      << "no gravity while alive";

  puppet.Kill();
  EXPECT_FALSE(puppet.IsAlive());
  for (const RagdollMuscle& m : puppet.Muscles()) {
    EXPECT_FALSE(world.IsKinematic(m.body)) << m.name;
    EXPECT_NEAR(world.LinearVelocity(m.body).z, 2.0f, 1e-3f) << m.name;
  }
  const Vector3 before = world.Position(puppet.Muscles()[0].body);
  puppet.SetRootTarget({0, 0, 50}, Quaternion());  // the dead no longer follow
  // Four seconds, enough for the puppet to fall and slide to a halt well short of the new target
  // at z = 50.
  Steps(240);
  const Vector3 pelvis = world.Position(puppet.Muscles()[0].body);
  EXPECT_LT(pelvis.y, 0.4f) << "it collapsed";
  EXPECT_GT(pelvis.z, before.z + 0.2f) << "carried forward by the animation's velocity";
  EXPECT_LT(pelvis.z, 10.0f);
  EXPECT_GT(Lowest(world, puppet), -0.05f) << "nothing sank into the ground";
}

TEST_F(RagdollTest, MuscleTargetsMoveSinglePartsAndImpulsesPushTheDead) {
  RagdollPuppet puppet(world, HumanoidRagdollDesc());
  const int arm = puppet.FindMuscle("rightForearm");
  world.Step(kDt);
  puppet.SetMuscleTarget(arm, {0.22f, 1.005f, 0.1f}, Quaternion());
  world.Step(kDt);
  BodyHandle body = puppet.Muscles()[size_t(arm)].body;
  // The forearm covers 0.1 in z within one step, so its velocity is 0.1 / kDt = 6 m/s. The next
  // check shows that the pelvis stayed where it was.
  EXPECT_NEAR(world.LinearVelocity(body).z, 0.1f / kDt, 1e-2f);
  EXPECT_NEAR(world.Position(puppet.Muscles()[0].body).z, 0.0f, 1e-6f);

  puppet.Teleport({0, 0, 0}, Quaternion());
  puppet.Kill();
  BodyHandle head = puppet.Muscles()[size_t(puppet.FindMuscle("head"))].body;
  // Reading the velocity first and subtracting it isolates the impulse from any speed the head
  // already had.
  const float z = world.LinearVelocity(head).z;
  puppet.ApplyImpulse(puppet.FindMuscle("head"), {0, 0, 30});
  EXPECT_NEAR(world.LinearVelocity(head).z - z, 30.0f, 1e-3f) << "30 N·s on a 1 kg part";
}

TEST_F(RagdollTest, DeadPuppetSleepsUnlessForcedAwake) {
  RagdollPuppet resting(world, HumanoidRagdollDesc(), {-2, 0, 0});
  RagdollDesc awakeDesc = HumanoidRagdollDesc();
  awakeDesc.sleepAllowed = false;
  RagdollPuppet awake(world, awakeDesc, {2, 0, 0});
  resting.Kill();
  awake.Kill();
  // Ten seconds for both to settle; they start 4 m apart so that they fall separately.
  Steps(600);
  EXPECT_TRUE(world.IsSleeping(resting.Muscles()[0].body));
  EXPECT_FALSE(world.IsSleeping(awake.Muscles()[0].body));
}

TEST_F(RagdollTest, PuppetCleansUpAndReportsBadParents) {
  const int bodies = world.BodyCount();
  LogCapture log;
  // The warning is expected, so it is kept off stderr while the capture still records it.
  Log::SetStderrEnabled(false);
  {
    RagdollDesc desc = HumanoidRagdollDesc();
    // A parent has to come earlier in the list than its child. The head then gets no joint, but
    // all 11 bodies are still created.
    desc.muscles[2].parent = 5;  // the head names a later muscle
    RagdollPuppet puppet(world, desc);
    EXPECT_TRUE(puppet.Muscles()[2].joint.IsNone());
    EXPECT_FALSE(puppet.Muscles()[1].joint.IsNone());
    EXPECT_EQ(world.BodyCount(), bodies + 11);
  }
  Log::SetStderrEnabled(true);
  EXPECT_TRUE(log.ContainsWarning("muscle \"head\" (2) names parent 5"));
  // The inner block has ended, so the puppet's destructor has run; the one collider left is the
  // fixture's ground.
  EXPECT_EQ(world.BodyCount(), bodies);
  EXPECT_EQ(world.ColliderCount(), 1);
}

}  // namespace
}  // namespace physics_test
