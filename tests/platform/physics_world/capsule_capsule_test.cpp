/*
 * The closest-point routine for two segments is checked on its own first, then used to measure
 * simulated capsules. A capsule is a segment, its core, with a radius around it, so two capsules
 * of radius 0.1 touch when their cores are 0.2 apart. The simulation test follows one pair through
 * falling, resting, separation and renewed contact, using both that distance and the recorded
 * contact events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_fixture.h"
#include "platform/physics_world/capsule_capsule_collision.h"

namespace physics_test {
namespace {

// Only the closest point on the first segment is listed; the one on the second is checked through
// the distance between them.
struct SegmentsCase {
  const char* name;
  btVector3 a0, b0, a1, b1;
  float distance;
  btVector3 on0;
};

TEST(ClosestSegments, FindsTheClosestPointsOfEachArrangement) {
  // Parallel segments that overlap have many closest pairs, and the middle of the overlap is
  // expected: x runs from 1 to 2 on both, hence 1.5. In the skew case the nearest points are (2,
  // 1, 0) and the origin, at a distance of √5.
  const SegmentsCase cases[] = {
      {"crossing above", {-1, 1, 0}, {1, 1, 0}, {0, 0, -1}, {0, 0, 1}, 1.0f, {0, 1, 0}},
      {"skew, ends clamped",
       {2, 1, 0},
       {3, 1, 0},
       {0, 0, -1},
       {0, 0, 1},
       std::sqrt(5.0f),
       {2, 1, 0}},
      {"parallel, side by side", {0, 1, 0}, {2, 1, 0}, {1, 0, 0}, {3, 0, 0}, 1.0f, {1.5f, 1, 0}},
      {"parallel, end to end", {-2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}, 2.0f, {-1, 0, 0}},
      {"intersecting", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 0.0f, {0, 0, 0}},
      {"a point and a segment", {0, 2, 0}, {0, 2, 0}, {-1, 0, 0}, {1, 0, 0}, 2.0f, {0, 2, 0}},
      {"two points", {0, 0, 0}, {0, 0, 0}, {0, 3, 4}, {0, 3, 4}, 5.0f, {0, 0, 0}},
  };
  for (const SegmentsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Exchanging the segments must give the same points with their roles exchanged, also for
    // parallel and zero-length segments. The routine takes a start and a span, not two ends, hence
    // the subtractions.
    for (bool swapped : {false, true}) {
      SCOPED_TRACE(swapped ? "swapped" : "as given");
      const SegmentsClosest r = swapped ? ClosestSegments(c.a1, c.b1 - c.a1, c.a0, c.b0 - c.a0)
                                        : ClosestSegments(c.a0, c.b0 - c.a0, c.a1, c.b1 - c.a1);
      EXPECT_NEAR((r.on0 - r.on1).length(), c.distance, 1e-5f);
      const btVector3& on0 = swapped ? r.on1 : r.on0;
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(on0[k], c.on0[k], 1e-5f) << "axis " << k;
      }
    }
  }
}

// A capsule of radius 0.1 whose core runs 0.8 m along `axis`.
BodyHandle Capsule(PhysicsWorld& world, Vector3 position, Axis axis) {
  BodyHandle body = world.CreateBody({.position = position});
  world.CreateCollider({.shape = ColliderShape::Capsule(0.1f, 1.0f, axis), .body = body});
  return body;
}

// Measures between the core segments and ignores the radii, so 0.2 means touching and anything
// smaller means overlap.
float CoreDistance(const PhysicsWorld& world, BodyHandle a, Vector3 axisA, BodyHandle b,
                   Vector3 axisB) {
  auto core = [&](BodyHandle body, Vector3 axis, btVector3& start, btVector3& span) {
    // The axis is given in the body's own frame and turned by its current rotation; 0.4 is half of
    // the 0.8 core.
    const Vector3 half = world.Rotation(body) * axis * 0.4f;
    const Vector3 from = world.Position(body) - half;
    start = btVector3(from.x, from.y, from.z);
    span = btVector3(half.x, half.y, half.z) * 2;
  };
  btVector3 a0, d0, a1, d1;
  core(a, axisA, a0, d0);
  core(b, axisB, a1, d1);
  const SegmentsClosest r = ClosestSegments(a0, d0, a1, d1);
  return float((r.on0 - r.on1).length());
}

TEST_F(PhysicsTest, CapsuleFallingAcrossACapsuleRestsOnItAndLeavesIt) {
  BodyHandle lower = Capsule(world, {0, 0.1f, 0}, Axis::X);
  BodyHandle upper = Capsule(world, {0, 0.6f, 0.1f}, Axis::Z);
  // Either capsule may be reported as bodyA, so both orders are accepted, and the normal is
  // compared without its sign.
  auto touches = [&] {
    int count = 0;
    for (const ContactEvent& e : contactEnters) {
      if ((e.bodyA == lower && e.bodyB == upper) || (e.bodyA == upper && e.bodyB == lower)) {
        ++count;
        EXPECT_EQ(e.pointCount, 1);
        EXPECT_NEAR(std::fabs(e.points[0].normal.y), 1.0f, 0.05f) << "one on top of the other";
      }
    }
    return count;
  };
  float closest = 1.0f;
  for (int i = 0; i < 120; ++i) {
    // Stepping one at a time lets the distance be sampled after each step; a brief pass into the
    // lower capsule would not show in the final pose.
    world.Step(kDt);
    closest =
        std::min(closest, CoreDistance(world, lower, Vector3::right(), upper, Vector3::forward()));
  }
  // The events have been gathered since the start, so a count of one also means that the contact
  // did not break and begin again while settling.
  EXPECT_EQ(touches(), 1);
  // Allows the cores to come up to 0.04 closer than touching during the impact.
  EXPECT_GT(closest, 0.16f) << "the upper capsule does not pass into the lower";
  EXPECT_NEAR(CoreDistance(world, lower, Vector3::right(), upper, Vector3::forward()), 0.2f, 5e-3f)
      << "resting on it";

  // Taken away, the pair ends; brought back, it begins again.
  world.SetPose(upper, {5, 0.6f, 0}, Quaternion::identity());
  Steps(2);
  int ended = 0;
  for (const ContactEvent& e : contactExits) {
    ended += (e.bodyA == lower && e.bodyB == upper) || (e.bodyA == upper && e.bodyB == lower);
  }
  EXPECT_EQ(ended, 1);
  // Drops the first touch, so that the last check counts only the contact made after the return.
  contactEnters.clear();
  world.SetPose(upper, {0, 0.6f, 0.1f}, Quaternion::identity());
  // The capsule was falling during the two steps spent away; clearing that speed lets it drop from
  // rest again.
  world.SetLinearVelocity(upper, {});
  Steps(60);
  EXPECT_EQ(touches(), 1);
}

}  // namespace
}  // namespace physics_test
