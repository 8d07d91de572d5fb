/*
 * A box without a body is moved in various ways, directly or through the objects above it, and the
 * outcome is read from the physics world instead of the transform, because the transform would
 * look right even if the move had never been passed on. Further tests cover scaling, joining a
 * body and a collider that the world turned down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "bridge_fixture.h"
#include "platform/physics/physics.h"

namespace bridge_test {
namespace {

// Static colliders are pushed to the world only when their transform (or one above it) tells
// them it moved; each way of moving one must reach the world by the next step.
class StaticMovesTest : public BridgeTest {
 protected:
  // The closing frame settles everything made here at the origin, so whatever a test changes
  // afterwards must reach the world as a move and not as part of creation.
  StaticMovesTest() {
    holder = CreateObject("Holder");
    box = CreateObject("Box");
    box->transform()->SetParent(holder->transform());
    box->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    other = CreateObject("Other");
    Frames(1);
  }

  Vector3 WorldPosition() const {
    return PhysicsSystem::Get().World().ColliderPosition(
        box->GetComponent<BoxCollider>()->Handle());
  }

  GameObject* holder = nullptr;
  GameObject* box = nullptr;
  GameObject* other = nullptr;
};

TEST_F(StaticMovesTest, EveryWayOfMovingReachesTheWorld) {
  struct Case {
    std::string name;
    std::function<void()> move;
    Vector3 expected;
  };
  // The cases run in order on the same objects, and each expected place builds on the earlier
  // ones: the x = 1 set first is still there in {1, 2, 3}. Leaving the parent with false keeps the
  // local position, which brings the box back to {1, 0, 0}.
  const Case cases[] = {
      {"its own position",
       [this] {
         box->transform()->SetLocalPosition({1, 0, 0});
       },
       {1, 0, 0}},
      {"its parent's position",
       [this] {
         holder->transform()->SetPosition({0, 2, 0});
       },
       {1, 2, 0}},
      {"a grandparent's position",
       [this] {
         holder->transform()->SetParent(other->transform());
         // This frame uses up the change of parent, so the next one can only be caused by the
         // grandparent's own move.
         Frames(1);
         other->transform()->SetPosition({0, 0, 3});
       },
       {1, 2, 3}},
      {"a new parent", [this] { box->transform()->SetParent(nullptr, false); }, {1, 0, 0}},
      {"a move while disabled",
       [this] {
         box->SetActive(false);
         // The frame passes while the box is off, so the move happens when the collider is out of
         // the simulation.
         Frames(1);
         box->transform()->SetLocalPosition({5, 0, 0});
         box->SetActive(true);
       },
       {5, 0, 0}},
      {"a move after re-enabling",
       [this] {
         // Off and on without a frame between; a later move must still be noticed after that.
         box->SetActive(false);
         box->SetActive(true);
         Frames(1);
         box->transform()->SetLocalPosition({6, 0, 0});
       },
       {6, 0, 0}},
  };
  for (const Case& c : cases) {
    c.move();
    Frames(1);
    EXPECT_TRUE((WorldPosition() - c.expected).Magnitude() < 1e-5f)
        << c.name << ": " << WorldPosition();
  }
}

TEST_F(StaticMovesTest, AParentsScaleResizesTheShape) {
  holder->transform()->SetLocalScale({1, 4, 1});
  Frames(1);
  auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f) << "the top of a box 4 high centred at 0";
}

TEST_F(StaticMovesTest, AColliderThatJoinedABodyMovesWithIt) {
  Rigidbody* body = holder->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  Frames(1);
  ASSERT_EQ(box->GetComponent<BoxCollider>()->AttachedRigidbody(), body);
  // If this offset were lost, the box would cover z from -0.5 to 0.5 and the ray at z = 2 would
  // miss it.
  box->transform()->SetLocalPosition({0, 0, 2});  // its frame on the body
  holder->transform()->SetPosition({3, 0, 0});
  Frames(2);
  auto hit = Physics::Raycast({3, 10, 2}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, box->GetComponent<BoxCollider>());
}

TEST_F(StaticMovesTest, AColliderTheWorldRefusedLeavesNothingBehind) {
  GameObject* lost = CreateObject("Lost");
  // The world gives no handle for a position that is not a number, so the component exists without
  // a collider behind it.
  lost->transform()->SetPosition({std::nanf(""), 0, 0});
  lost->AddComponent<BoxCollider>();
  EXPECT_TRUE(lost->GetComponent<BoxCollider>()->Handle().IsNone());
  lost->GetScene().DestroyImmediate(lost);
  Frames(2);  // no step may reach the destroyed collider
  // An ordinary move must still get through after the refused collider is gone.
  holder->transform()->SetPosition({0, 1, 0});
  Frames(1);
  EXPECT_TRUE((WorldPosition() - Vector3(0, 1, 0)).Magnitude() < 1e-5f) << WorldPosition();
}

}  // namespace
}  // namespace bridge_test
