/*
 * Checks that joints hold two bodies together, stop at their limits, keep the pair from colliding,
 * and end with either body. The fixture adds a static anchor and a helper that builds a hanging
 * rod; tests join the two, push the rod's lower end and step. Limits are judged by the extreme
 * value over all steps, since an overshoot may last only a moment. The collision tests use two
 * overlapping boxes without gravity instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// A fixed (static) anchor with a 1 m rod hanging below it on a joint at the anchor's centre.
class JointTest : public PhysicsTest {
 protected:
  // Angular damping is zero, so only the joint and gravity can slow the swing.
  BodyHandle Rod(Vector3 position) {
    BodyHandle rod = world.CreateBody({.position = position, .angularDamping = 0});
    world.CreateCollider({.shape = ColliderShape::Capsule(0.05f, 1.0f), .body = rod});
    return rod;
  }

  // The base class's world is constructed before this member, so it can be used here. The anchor
  // has no collider and cannot touch the rod.
  BodyHandle anchor = world.CreateBody({.type = BodyType::Static, .position = {0, 5, 0}});
};

TEST_F(JointTest, HingeTurnsAboutItsXAxisWithinLimits) {
  // The centre is 0.5 m below the anchor, so anchorB, 0.5 m up the rod, falls exactly on the pivot
  // and the joint starts without error at angle 0.
  BodyHandle rod = Rod({0, 4.5f, 0});
  JointHandle hinge = world.CreateJoint({.type = JointType::Hinge,
                                         .bodyA = anchor,
                                         .bodyB = rod,
                                         .anchorB = {0, 0.5f, 0},
                                         .lowerLimit = -120,
                                         .upperLimit = 0});
  ASSERT_TRUE(world.IsValid(hinge));
  EXPECT_NEAR(world.HingeAngle(hinge), 0.0f, 1e-3f);

  // Pushing the rod's tip towards -z turns it positively about +x: beyond the upper limit 0.
  world.AddForceAtPosition(rod, {0, 0, -1}, {0, 4, 0}, ForceMode::Impulse);
  float most = 0.0f;
  for (int i = 0; i < 60; ++i) {
    world.Step(kDt);
    most = std::fmax(most, world.HingeAngle(hinge));
  }
  EXPECT_LT(most, 4.0f) << "held at the upper limit (one step of overshoot)";

  // Towards +z it turns negatively, which the limits allow.
  world.AddForceAtPosition(rod, {0, 0, 1}, {0, 4, 0}, ForceMode::Impulse);
  float least = 0.0f;
  for (int i = 0; i < 30; ++i) {
    world.Step(kDt);
    least = std::fmin(least, world.HingeAngle(hinge));
    // The rod's upper end in world space: the local offset is turned by the rotation, then moved
    // to the body's position.
    Vector3 top = world.Rotation(rod) * Vector3(0, 0.5f, 0) + world.Position(rod);
    ASSERT_LT(Vector3::Distance(top, {0, 5, 0}), 0.05f) << "the pivot holds";
    ASSERT_NEAR(world.Position(rod).x, 0.0f, 1e-3f) << "no turn about other axes";
  }
  EXPECT_LT(least, -30.0f);
  // The lower limit of -120 degrees plus 5 degrees for overshoot.
  EXPECT_GT(least, -125.0f);
}

TEST_F(JointTest, ConeTwistLimitsTheSwing) {
  BodyHandle rod = Rod({0, 4.5f, 0});
  // Twist axis (frame x) along the rod, downwards.
  Quaternion down = Quaternion::AngleAxis(-90, Vector3::forward());
  world.CreateJoint({.bodyA = anchor,
                     .bodyB = rod,
                     .frameA = down,
                     .anchorB = {0, 0.5f, 0},
                     .frameB = down,
                     .swing1 = 30,
                     .swing2 = 30,
                     .twist = 10});
  // Pushed at the lower end, hard enough to drive the rod into its 30 degree swing limit.
  world.AddForceAtPosition(rod, {3, 0, 0}, {0, 4, 0}, ForceMode::Impulse);
  float widest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    world.Step(kDt);
    Vector3 axis = world.Rotation(rod) * Vector3::down();
    widest = std::fmax(widest, Vector3::Angle(axis, Vector3::down()));
  }
  // The lower bound shows that the rod really swung; otherwise one that hardly moved would pass
  // the limit check.
  EXPECT_GT(widest, 20.0f);
  EXPECT_LT(widest, 36.0f);
}

TEST_F(JointTest, JointedBodiesDoNotCollideUnlessAsked) {
  world.SetGravity({});
  auto overlapping = [&](bool collide) {
    // The boxes are 1 m high with centres 0.6 m apart, so they overlap by 0.4 m. Both anchors lie
    // at y = 2.3, so the joint itself has nothing to correct.
    BodyHandle a = Box({0, 2, 0}, {1, 1, 1});
    BodyHandle b = Box({0, 2.6f, 0}, {1, 1, 1});
    world.CreateJoint({.bodyA = a,
                       .bodyB = b,
                       .anchorA = {0, 0.3f, 0},
                       .anchorB = {0, -0.3f, 0},
                       .connectedBodiesCollide = collide});
    contactEnters.clear();
    Steps(5);
    int count = CountFor(contactEnters, a);
    // Both boxes go, so that the second run does not meet those of the first in the same place.
    world.DestroyBody(a);
    world.DestroyBody(b);
    return count;
  };
  EXPECT_EQ(overlapping(false), 0);
  EXPECT_EQ(overlapping(true), 1);
}

TEST_F(JointTest, BodiesCollideOnceTheJointKeepingThemApartIsGone) {
  world.SetGravity({});
  BodyHandle a = Box({0, 2, 0}, {1, 1, 1});
  BodyHandle b = Box({0, 2.6f, 0}, {1, 1, 1});
  JointHandle joint = world.CreateJoint(
      {.bodyA = a, .bodyB = b, .anchorA = {0, 0.3f, 0}, .anchorB = {0, -0.3f, 0}});
  Steps(5);
  world.DestroyJoint(joint);
  // Anything counted from here on happened after the joint was destroyed.
  contactEnters.clear();
  Steps(5);
  EXPECT_EQ(CountFor(contactEnters, a), 1);
  EXPECT_GT(world.Position(b).y - world.Position(a).y, 0.61f);  // pushed apart
}

TEST_F(JointTest, DestroyingABodyDestroysItsJoints) {
  BodyHandle rod = Rod({0, 4.5f, 0});
  JointHandle joint = world.CreateJoint({.bodyA = anchor, .bodyB = rod, .anchorB = {0, 0.5f, 0}});
  world.DestroyBody(rod);
  EXPECT_FALSE(world.IsValid(joint));
  // Steps once more to show that the world runs on after a joint has lost its body.
  Steps(5);
}

}  // namespace
}  // namespace physics_test
