/*
 * Checks raycasts and sphere casts against one small scene that the fixture rebuilds for each
 * test: a wall, a ball behind it and a trigger zone in front. Expected distances follow from the
 * near face of whichever object should answer, so moving an object in the constructor changes the
 * numbers in the tests. The later tests move or reshape colliders and bodies, before or after
 * steps, and require queries to see the new places at once.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    // Along +z from the origin at height 1: a wall at z = 5 (layer 3), a ball centred at
    // z = 10 (layer 4) and a trigger zone from z = 2 to 3.
    wall = world.CreateCollider(
        {.shape = ColliderShape::Box({4, 4, 1}), .position = {0, 1, 5.5f}, .layer = 3});
    // Without gravity the ball stays at height 1, in line with the rays, even in the test that
    // steps the world.
    world.SetGravity({});
    ball = Ball({0, 1, 10}, 0.5f, 1.0f, 4);
    zone = world.CreateCollider(
        {.shape = ColliderShape::Box({4, 4, 1}), .position = {0, 1, 2.5f}, .isTrigger = true});
  }

  ColliderHandle wall;
  BodyHandle ball;
  ColliderHandle zone;
};

TEST_F(QueryTest, RaycastReportsTheClosestHit) {
  // The direction has length 2, yet the expected distance is 5: distances are in world units, not
  // multiples of the direction's length.
  auto hit = world.Raycast({0, 1, 0}, {0, 0, 2}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->collider == wall);
  EXPECT_TRUE(hit->body.IsNone());
  EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
  EXPECT_TRUE((hit->point - Vector3(0, 1, 5)).Magnitude() < 1e-3f) << hit->point;
  EXPECT_TRUE((hit->normal - Vector3(0, 0, -1)).Magnitude() < 1e-3f) << hit->normal;
  EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 0, 1}, 4.9f).has_value()) << "beyond maxDistance";
  EXPECT_FALSE(world.Raycast({0, 1, 0}, {}, 100).has_value()) << "zero direction";
}

TEST_F(QueryTest, RaycastIgnoresLayersOutsideTheMask) {
  // The mask leaves out the wall's layer 3, so the ray passes through it and meets the ball's near
  // side at 10 - 0.5 = 9.5.
  auto hit = world.Raycast({0, 1, 0}, {0, 0, 1}, 100, {.layerMask = LayerBit(4)});
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->body == ball);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-2f);
  EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 0, 1}, 100, {.layerMask = LayerBit(7)}).has_value());
}

TEST_F(QueryTest, RaycastCanIgnoreABodyOrACollider) {
  // Seen from z = 20 looking back, the ball comes first; ignoring it lets the ray go on to the
  // wall's far face.
  auto past = world.Raycast({0, 1, 20}, {0, 0, -1}, 100, {.ignoreBody = ball});
  ASSERT_TRUE(past.has_value());
  EXPECT_TRUE(past->collider == wall);
  auto pastCollider =
      world.Raycast({0, 1, 20}, {0, 0, -1}, 100, {.ignoreCollider = world.BodyColliders(ball)[0]});
  ASSERT_TRUE(pastCollider.has_value());
  EXPECT_TRUE(pastCollider->collider == wall);
}

TEST_F(QueryTest, TriggersAreHitOnlyWhenAsked) {
  auto skip = world.Raycast({0, 1, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(skip.has_value());
  EXPECT_TRUE(skip->collider == wall);
  auto hit = world.Raycast({0, 1, 0}, {0, 0, 1}, 100, {.hitTriggers = true});
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->collider == zone);
  // The zone is 1 deep around z = 2.5, so its near face is at 2, ahead of the wall at 5.
  EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
}

TEST_F(QueryTest, RaycastAllListsHitsNearestFirst) {
  world.SetEnabled(wall, false);
  auto hits = world.RaycastAll({0, 1, 0}, {0, 0, 1}, 100, {.hitTriggers = true});
  ASSERT_EQ(hits.size(), 2u) << "zone and ball; the disabled wall is gone";
  EXPECT_TRUE(hits[0].collider == zone);
  EXPECT_TRUE(hits[1].body == ball);
}

TEST_F(QueryTest, SphereCastStopsWhenTheSphereTouches) {
  auto hit = world.SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->collider == wall);
  // The distance is how far the sphere's centre travels, 5 - 0.5 = 4.5, while the hit point lies
  // on the wall itself at z = 5.
  EXPECT_NEAR(hit->distance, 4.5f, 2e-2f);
  EXPECT_NEAR(hit->point.z, 5.0f, 2e-2f);
}

// A body's group is the union of its colliders' layers; each hit is checked per collider.
TEST_F(QueryTest, EachColliderOfABodyKeepsItsOwnLayer) {
  BodyHandle body = world.CreateBody({.position = {10, 1, 0}});
  ColliderHandle near = world.CreateCollider(
      {.shape = ColliderShape::Box({1, 1, 1}), .body = body, .position = {0, 0, 2}, .layer = 5});
  ColliderHandle far = world.CreateCollider(
      {.shape = ColliderShape::Box({1, 1, 1}), .body = body, .position = {0, 0, 4}, .layer = 6});
  // Both colliders belong to one body, so the ray has to pass the nearer one on layer 5 and still
  // find the one on layer 6.
  auto hit = world.Raycast({10, 1, 0}, {0, 0, 1}, 100, {.layerMask = LayerBit(6)});
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->collider == far);
  EXPECT_TRUE(hit->body == body);
  hit = world.Raycast({10, 1, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->collider == near);
}

TEST_F(QueryTest, QueriesSeeMovesMadeBetweenSteps) {
  world.SetPosition(ball, {0, 1, 3.5f});
  auto hit = world.Raycast({0, 1, 0}, {0, 0, 1}, 100, {.layerMask = LayerBit(4)});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 3.0f, 1e-2f);
  // The wall's near face is now at 1.5 - 0.5 = 1, in front of the ball, whose near side is at 3.
  world.SetColliderPose(wall, {0, 1, 1.5f}, Quaternion());
  hit = world.Raycast({0, 1, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 1.0f, 1e-3f);
}

// Steps refresh the bounds of moving objects only: statics and sleepers moved between steps are
// found at their new places, away from their old bounds.
TEST_F(QueryTest, StaticAndSleepingObjectsMovedAfterStepsAreFoundWhereTheyAre) {
  // 150 steps are 2.5 s, long enough for the motionless ball to fall asleep.
  Steps(150);
  ASSERT_TRUE(world.IsSleeping(ball));
  world.SetColliderPose(wall, {20, 1, 5.5f}, Quaternion());
  world.SetPosition(ball, {20, 1, 10});
  auto hit = world.Raycast({20, 1, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_TRUE(hit->collider == wall);
  EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
  // Starting at z = 8, behind the wall, the ray meets the ball's near side at 9.5 after 1.5.
  hit = world.Raycast({20, 1, 8}, {0, 0, 1}, 100, {.layerMask = LayerBit(4)});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
  EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, 0, 1}, 100, {.layerMask = LayerBit(3) | LayerBit(4)}))
      << "nothing left where they were";

  // Growing the depth from 1 to 3 around z = 5.5 brings the near face from 5 to 4.
  world.SetShape(wall, ColliderShape::Box({4, 4, 3}));
  Steps(1);
  hit = world.Raycast({20, 1, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
