#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// A long course of static boxes built piece after piece along +z (the order that makes a naive
// bounding-volume tree a chain), enough of them for the tree to be rebuilt several times on the
// way. Box k spans z in [10k, 10k + 10], its top at y = 1 (above the fixture's ground).
class StaticCourseTest : public PhysicsTest {
 protected:
  static constexpr int kBoxes = 600;

  StaticCourseTest() {
    for (int k = 0; k < kBoxes; ++k) {
      boxes.push_back(world.CreateCollider({.shape = ColliderShape::Box({4, 1, 10}),
                                            .position = {0, 0.5f, 5.0f + 10.0f * float(k)}}));
    }
  }

  // The collider a ray straight down onto the course at z finds, if any.
  std::optional<ColliderHandle> Below(float z) {
    auto hit = world.Raycast({0, 5, z}, {0, -1, 0}, 4.5f);
    if (!hit) return std::nullopt;
    return hit->collider;
  }

  std::vector<ColliderHandle> boxes;
};

TEST_F(StaticCourseTest, EveryPieceIsFoundWhereItWasBuilt) {
  for (int k = 0; k < kBoxes; k += 37) {
    auto found = Below(10.0f * float(k) + 5.0f);
    ASSERT_TRUE(found.has_value()) << "box " << k;
    EXPECT_TRUE(*found == boxes[size_t(k)]) << "box " << k;
  }
}

TEST_F(StaticCourseTest, ABodyDroppedOnAFarPieceRestsOnIt) {
  const int k = kBoxes - 3;
  BodyHandle ball = Ball({0, 3, 10.0f * float(k) + 5.0f});
  Steps(120);
  EXPECT_NEAR(world.Position(ball).y, 1.5f, 0.05f);
  ASSERT_FALSE(contactEnters.empty());
  const ContactEvent& touch = contactEnters.front();
  EXPECT_TRUE(touch.colliderA == boxes[size_t(k)] || touch.colliderB == boxes[size_t(k)]);
}

TEST_F(StaticCourseTest, RemovedAndMovedPiecesLeaveTheirOldPlace) {
  Steps(3);  // the world has stepped with the whole course in it
  for (int k = 0; k < kBoxes; k += 2) world.DestroyCollider(boxes[size_t(k)]);
  world.SetColliderPose(boxes[1], {0, 0.5f, -50}, Quaternion());
  Steps(1);
  for (int k = 2; k < 40; ++k) {
    auto found = Below(10.0f * float(k) + 5.0f);
    if (k % 2 == 0) {
      EXPECT_FALSE(found.has_value()) << "destroyed box " << k;
    } else {
      ASSERT_TRUE(found.has_value()) << "box " << k;
      EXPECT_TRUE(*found == boxes[size_t(k)]) << "box " << k;
    }
  }
  EXPECT_FALSE(Below(15).has_value()) << "moved box at its old place";
  auto moved = Below(-50);
  ASSERT_TRUE(moved.has_value());
  EXPECT_TRUE(*moved == boxes[1]);
}

}  // namespace
}  // namespace physics_test
