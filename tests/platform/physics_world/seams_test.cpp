#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

constexpr Vector3 kPiece{4, 0.5f, 10};
constexpr Vector3 kRider{0.6f, 1.6f, 0.6f};

// Ground pieces of 4 x 0.5 x 10 laid end to end along +z with their tops at y = 0, and a rider
// box 0.6 x 1.6 x 0.6 on them (no friction, no turning), recording the new contacts.
struct Course {
  Course() {
    world.SetListener(
        {.contactEnter = [this](const ContactEvent& e) { contactEnters.push_back(e); }});
  }

  ColliderHandle Piece(float startZ, int layer = 0) {
    return world.CreateCollider({.shape = ColliderShape::Box(kPiece),
                                 .position = {0, -0.25f, startZ + kPiece.z / 2},
                                 .layer = layer,
                                 .friction = 0});
  }

  BodyHandle Rider(Vector3 position, Vector3 velocity) {
    BodyHandle body = world.CreateBody({.mass = 1,
                                        .position = position,
                                        .linearVelocity = velocity,
                                        .linearDamping = 0,
                                        .friction = 0,
                                        .freezeRotation = {true, true, true}});
    world.CreateCollider({.shape = ColliderShape::Box(kRider), .body = body, .friction = 0});
    return body;
  }

  // The normals of the new contacts between `body` and `collider`, pointing at the body.
  std::vector<Vector3> NormalsOn(BodyHandle body, ColliderHandle collider) const {
    std::vector<Vector3> normals;
    for (const ContactEvent& e : contactEnters) {
      if (e.colliderA != collider && e.colliderB != collider) continue;
      const float sign = e.bodyA == body ? 1.0f : -1.0f;
      for (int i = 0; i < e.pointCount; ++i) normals.push_back(e.points[i].normal * sign);
    }
    return normals;
  }

  PhysicsWorld world;
  std::vector<ContactEvent> contactEnters;
};

// The rider's front has just crossed a seam at z = 10 by 1 mm while it sits 1 cm deep in the
// pieces: the next piece's side face is nearer than its top. Whether that face is hidden decides.
TEST(SeamTest, ContactsThroughAHiddenFaceComeOutOfTheTopInstead) {
  struct Case {
    std::string name;
    float gap;         // between the end of the first piece and the second one
    int firstLayer;    // layer 2 does not collide with the rider
    Vector3 expected;  // the normal at the rider from the second piece
  };
  const Case cases[] = {
      {"flush pieces", 0, 0, {0, 1, 0}},
      {"pieces 3 mm apart", 0.003f, 0, {0, 1, 0}},
      {"a real gap of 2 cm", 0.02f, 0, {0, 0, -1}},
      {"a first piece the rider passes through", 0, 2, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Course course;
    course.world.SetLayersCollide(2, 0, false);
    course.Piece(0, c.firstLayer);
    ColliderHandle second = course.Piece(10 + c.gap);
    const float front = 10 + c.gap + 0.001f;
    BodyHandle rider = course.Rider({0, kRider.y / 2 - 0.01f, front - kRider.z / 2}, {});
    course.world.Step(kDt);
    const std::vector<Vector3> normals = course.NormalsOn(rider, second);
    ASSERT_FALSE(normals.empty());
    for (const Vector3& n : normals) EXPECT_LT((n - c.expected).Magnitude(), 1e-4f) << n;
  }
}

TEST(SeamTest, AKerbStandingOnThePiecesStillStopsTheRider) {
  Course course;
  course.Piece(0);
  course.Piece(10);
  // A kerb 10 cm high on the first piece, its front face at z = 5: the rider hits it at its foot,
  // where the piece's top meets it, and is not lifted onto it.
  ColliderHandle block = course.world.CreateCollider(
      {.shape = ColliderShape::Box({2, 0.1f, 0.5f}), .position = {0, 0.05f, 5.25f}, .friction = 0});
  BodyHandle rider = course.Rider({0, kRider.y / 2, 3}, {0, 0, 8});
  for (int i = 0; i < 30; ++i) course.world.Step(kDt);
  const std::vector<Vector3> normals = course.NormalsOn(rider, block);
  ASSERT_FALSE(normals.empty());
  for (const Vector3& n : normals) EXPECT_LT((n - Vector3(0, 0, -1)).Magnitude(), 1e-4f) << n;
  EXPECT_LT(course.world.Position(rider).z, 5.0f - kRider.z / 2 + 0.01f);
  EXPECT_LT(course.world.LinearVelocity(rider).z, 0.1f);
}

// The rider slides at 8 m/s over 20 pieces, hopping every 1.5 s; the hops land it at all sorts of
// places along the pieces, so some landings fall on seams.
TEST(SeamTest, ARiderSlidingOverTwentyPiecesKeepsItsSpeed) {
  for (float start : {1.6f, 3.5f, 5.3f, 7.2f, 9.0f}) {
    SCOPED_TRACE("start at z = " + std::to_string(start));
    Course course;
    for (int i = 0; i < 20; ++i) course.Piece(10.0f * float(i));
    BodyHandle rider = course.Rider({0, kRider.y / 2, start}, {0, 0, 8});
    float slowest = 8;
    for (int step = 1; course.world.Position(rider).z < 195; ++step) {
      if (step % 90 == 0) course.world.AddForce(rider, {0, 5, 0}, ForceMode::Impulse);
      course.world.Step(kDt);
      slowest = std::fmin(slowest, course.world.LinearVelocity(rider).z);
      ASSERT_LT(step, 1600) << "stuck at z = " << course.world.Position(rider).z;
    }
    EXPECT_GT(slowest, 8 - 1e-3f);
    for (const ContactEvent& e : course.contactEnters) {
      const float sign = e.bodyA == rider ? 1.0f : -1.0f;
      for (int i = 0; i < e.pointCount; ++i) {
        EXPECT_GT(e.points[i].normal.z * sign, -1e-3f) << "a contact against the motion";
      }
    }
  }
}

}  // namespace
}  // namespace physics_test
