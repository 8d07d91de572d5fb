#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/physics_world/capsule_box_collision.h"

namespace physics_test {
namespace {

struct SegmentCase {
  const char* name;
  btVector3 start;
  btVector3 end;
  float distance;
  btVector3 onBox;  // the closest point on the box; any point of a flat stretch may do when nan
};

// Box of half extents (1, 0.5, 2) at the origin.
TEST(ClosestSegmentBox, FindsTheClosestPointsOfEachFeature) {
  const btVector3 half(1, 0.5f, 2);
  const float nan = std::nanf("");
  const SegmentCase cases[] = {
      {"parallel above the top face", {-0.5f, 1, 0}, {0.5f, 1, 0}, 0.5f, {nan, 0.5f, 0}},
      {"tilted above the top face", {-0.5f, 0.8f, 0}, {0.5f, 1.8f, 0}, 0.3f, {-0.5f, 0.5f, 0}},
      {"end pointing at the side", {3, 0, 0}, {5, 0, 1}, 2.0f, {1, 0, 0}},
      {"crossing over an edge", {2, 1.5f, -1}, {2, 1.5f, 1}, std::sqrt(2.0f), {1, 0.5f, nan}},
      {"passing a corner", {3, 1.5f, 3}, {-1, 1.5f, 7}, std::sqrt(5.5f), {1, 0.5f, 2}},
      {"through the box", {-3, 0, 0}, {3, 0, 0}, 0.0f, {nan, 0, 0}},
      {"a point beside the box", {0, 0, 2.25f}, {0, 0, 2.25f}, 0.25f, {0, 0, 2}},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    SegmentBoxClosest r = ClosestSegmentBox(c.start, c.end - c.start, half);
    EXPECT_NEAR(std::sqrt(r.distance2), c.distance, 1e-5f);
    EXPECT_NEAR((r.onSegment - r.onBox).length(), c.distance, 1e-5f);
    for (int k = 0; k < 3; ++k) {
      if (!std::isnan(c.onBox[k])) {
        EXPECT_NEAR(r.onBox[k], c.onBox[k], 1e-5f) << "axis " << k;
      }
      EXPECT_LE(std::fabs(r.onBox[k]), half[k] + 1e-6f);
    }
  }
}

// A capsule of radius 0.1 whose core runs 0.8 m along x.
BodyHandle LyingCapsule(PhysicsWorld& world, Vector3 position) {
  BodyHandle body = world.CreateBody({.position = position});
  world.CreateCollider(
      {.shape = ColliderShape::Capsule(0.1f, 1.0f, Axis::X), .body = body, .friction = 1});
  return body;
}

TEST_F(PhysicsTest, CapsuleLyingOnABoxTouchesAtBothEndsAndRestsStill) {
  BodyHandle capsule = LyingCapsule(world, {0, 0.15f, 0});
  Steps(10);
  ASSERT_EQ(contactEnters.size(), 1u);
  const ContactEvent& e = contactEnters[0];
  ASSERT_EQ(e.pointCount, 2) << "both ends from the first touch";
  const float sign = e.bodyA == capsule ? 1.0f : -1.0f;  // normals point at A
  EXPECT_NEAR(std::fabs(e.points[0].point.x - e.points[1].point.x), 0.8f, 1e-3f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(e.points[i].normal.y * sign, 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(e.points[i].point.x), 0.4f, 1e-3f);
  }
  Steps(50);
  EXPECT_NEAR(world.Position(capsule).y, 0.1f, 5e-3f);
  EXPECT_LT(world.AngularVelocity(capsule).Magnitude(), 1e-3f) << "no rocking on one point";
  EXPECT_NEAR(world.Rotation(capsule).w, 1.0f, 1e-4f);
}

// Edge and end contacts: one point each.
TEST_F(PhysicsTest, CapsuleTipsOffAnEdgeAndStandsOnOneEnd) {
  // Lying across the edge of a raised step, the capsule's centre is past the edge: it tips over.
  world.CreateCollider({.shape = ColliderShape::Box({2, 1, 2}), .position = {-1, 0.5f, 0}});
  BodyHandle capsule = LyingCapsule(world, {0.2f, 1.1f, 0});
  Steps(120);
  EXPECT_LT(world.Position(capsule).y, 0.6f) << "tipped off the step";
  // Upright on the ground it rests on one end.
  BodyHandle standing = world.CreateBody({.position = {5, 0.6f, 0}});
  world.CreateCollider({.shape = ColliderShape::Capsule(0.1f, 1.0f), .body = standing});
  contactEnters.clear();
  Steps(30);
  ASSERT_EQ(CountFor(contactEnters, standing), 1);
  for (const ContactEvent& e : contactEnters) {
    if (e.bodyA == standing || e.bodyB == standing) {
      EXPECT_EQ(e.pointCount, 1);
    }
  }
  EXPECT_NEAR(world.Position(standing).y, 0.5f, 5e-3f);
}

TEST_F(PhysicsTest, CapsuleSunkIntoABoxIsPushedOut) {
  // Its core starts 5 cm below the ground's top face.
  BodyHandle capsule = LyingCapsule(world, {0, -0.05f, 0});
  Steps(60);
  EXPECT_NEAR(world.Position(capsule).y, 0.1f, 5e-3f);
}

}  // namespace
}  // namespace physics_test
