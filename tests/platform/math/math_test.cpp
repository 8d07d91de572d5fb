/*
 * Checks rotations, float comparison and random draws against known turns and bounds. The
 * quaternion cases build the same rotation in different ways, or apply it to a direction vector,
 * and compare the results. Random draws come from a shared generator state, so a test sets the
 * seed before it relies on a sequence.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/math/quaternion.h"
#include "platform/math/random.h"

using namespace platform;

TEST(Quaternion, EulerRoundTripKeepsEachAxisInItsOrder) {
  // The result is compared angle by angle, so the cases use the form EulerAngles returns, 350 and
  // not -10. Pitch stays clear of 90, where yaw and roll turn about the same axis and cannot be
  // told apart.
  const Vector3 cases[] = {{10, 20, 30}, {0, 90, 0}, {45, 0, 300}, {350, 180, 5}, {80, 10, 20}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    Vector3 back = q.EulerAngles();
    EXPECT_TRUE(Quaternion::Euler(back) == q) << e << " came back as " << back;
    EXPECT_NEAR(back.x, e.x, 1e-2f) << e;
    EXPECT_NEAR(back.y, e.y, 1e-2f) << e;
    EXPECT_NEAR(back.z, e.z, 1e-2f) << e;
  }
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
  // Yaw 90 turns forward to the right; pitch 90 turns forward down.
  EXPECT_TRUE(Quaternion::Euler(0, 90, 0) * Vector3::forward() == Vector3::right());
  EXPECT_TRUE(Quaternion::Euler(90, 0, 0) * Vector3::forward() == Vector3::down());
  // In a quaternion product the rightmost factor acts first, hence roll 10, then pitch 20, then
  // yaw 30.
  Quaternion expected = Quaternion::AngleAxis(30, Vector3::up()) *
                        Quaternion::AngleAxis(20, Vector3::right()) *
                        Quaternion::AngleAxis(10, Vector3::forward());
  EXPECT_TRUE(Quaternion::Euler(20, 30, 10) == expected);
  // Bit for bit, also for negative and large angles: replays and state hashes depend on it.
  for (Vector3 e : {Vector3{20, 30, 10}, Vector3{-75.5f, 400, -0.0f}, Vector3{1e-3f, -190, 725}}) {
    const Quaternion turns = Quaternion::AngleAxis(e.y, Vector3::up()) *
                             Quaternion::AngleAxis(e.x, Vector3::right()) *
                             Quaternion::AngleAxis(e.z, Vector3::forward());
    const Quaternion euler = Quaternion::Euler(e);
    // Comparing bytes allows no rounding difference and also tells -0.0 from 0.0.
    EXPECT_EQ(std::memcmp(&euler, &turns, sizeof euler), 0) << e;
  }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
  Vector3 dir = Vector3(1, 0.5f, 2).Normalized();
  Quaternion q = Quaternion::LookRotation(dir, Vector3::up());
  EXPECT_TRUE(q * Vector3::forward() == dir);
  // The right vector stays level, so the rotation has no roll.
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
  // A zero vector has no direction to look along; identity is the defined answer.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(Quaternion, SlerpAndRotateTowardsMoveAlongTheArc) {
  Quaternion a = Quaternion::identity();
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
  // The step of 120 is longer than the 90 degree arc, so it stops at b without overshooting.
  EXPECT_TRUE(Quaternion::RotateTowards(a, b, 120.0f) == b);
}

TEST(Mathf, ApproximatelyUsesTheFloatTolerance) {
  // Near 1 this sum rounds to the next representable float, so the two values really differ.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Random, RangesAndSeedsBehaveAsDocumented) {
  Random::InitState(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves out its upper end, giving 0, 1 or 2, while the float range below
    // may reach both ends.
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    float f = Random::Range(-2.0f, 2.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 2.0f);
    ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
    ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
  }
  EXPECT_TRUE(sawLow);
  // An empty range returns its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(42);
  int first = Random::Range(0, 1000000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}
