/*
 * Each test builds a few scene objects with bodies and colliders, advances the scene with Frames,
 * and compares transforms and bodies with values worked out by hand. Data runs both ways: a
 * simulated body writes its pose to the transform, while a transform set by a test reaches the
 * body only at the next step. Sixty frames count as one second throughout, so expected distances
 * follow directly from speed or gravity.
 */
#include "bridge_fixture.h"
#include "platform/physics/physics.h"

namespace bridge_test {
namespace {

// Where a body falling from rest is after n steps of the integrator (velocity first, then
// position): y0 - g dt² n(n+1)/2, which tends to ½gt².
float FallenTo(float y0, int steps) {
  // For 60 steps from 10 the sum is 9.81 / 3600 * 1830 = 4.987, leaving the body at about 5.013.
  // The continuous formula gives a fall of 4.905, which is why tests compare against this sum when
  // the tolerance is tight.
  return y0 - 9.81f * kDt * kDt * float(steps * (steps + 1)) / 2.0f;
}

TEST_F(BridgeTest, FallingBodyWritesItsPoseToItsTransform) {
  GameObject* ball = Ball({1, 10, 2});
  auto* body = ball->GetComponent<Rigidbody>();
  Frames(60);
  Vector3 p = ball->transform()->Position();
  EXPECT_NEAR(p.y, FallenTo(10, 60), 1e-3f);
  // The stepped fall exceeds the continuous one by about 0.082 here, so this tolerance has to stay
  // above that; the line before it checks the exact sum.
  EXPECT_NEAR(10 - p.y, 0.5f * 9.81f, 0.1f) << "half g t squared after one second";
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.z, 2.0f);
  EXPECT_EQ(p, body->Position());
  EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
}

TEST_F(BridgeTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
  GameObject* ball = Ball({0, 10, 0});
  auto* body = ball->GetComponent<Rigidbody>();
  Frames(30);
  const float speed = body->Velocity().y;
  ball->transform()->SetPosition({5, 50, 0});
  // Setting the transform only records the move: until a step runs, the body still reports the
  // height it reached by falling for 30 steps.
  EXPECT_NEAR(body->Position().y, FallenTo(10, 30), 1e-3f) << "the body moves at the next step";
  Frames(1);
  EXPECT_NEAR(ball->transform()->Position().x, 5.0f, 1e-5f);
  // The step starts from the new place with the old speed, and velocity is updated before
  // position: -4.905 becomes about -5.069, so the ball ends near 49.916 and not at exactly 50.
  EXPECT_NEAR(ball->transform()->Position().y, 50.0f + (speed - 9.81f * kDt) * kDt, 1e-4f);
  EXPECT_NEAR(body->Velocity().y, speed - 9.81f * kDt, 1e-4f) << "velocity kept";
}

TEST_F(BridgeTest, KinematicBodyFollowsItsTransformAndPushes) {
  Ground();
  GameObject* pusher = CreateObject("Pusher");
  pusher->transform()->SetPosition({-3, 0.5f, 0});
  auto* kinematic = pusher->AddComponent<Rigidbody>();
  kinematic->SetKinematic(true);
  pusher->AddComponent<BoxCollider>();
  GameObject* box = CreateObject("Box");
  box->transform()->SetPosition({0, 0.5f, 0});
  box->AddComponent<Rigidbody>();
  box->AddComponent<BoxCollider>();
  Frames(10);
  // 120 moves of 0.05 carry the pusher from x = -3 to x = 3. The equality inside the loop is exact
  // because a kinematic body takes its pose from the transform without being simulated.
  for (int i = 0; i < 120; ++i) {
    pusher->transform()->SetPosition(pusher->transform()->Position() + Vector3(0.05f, 0, 0));
    Frames(1);
    ASSERT_EQ(kinematic->Position(), pusher->transform()->Position()) << "step " << i;
  }
  EXPECT_NEAR(kinematic->Position().x, 3.0f, 1e-4f);
  // Nobody sets this velocity; it comes from the distance covered in one step, 0.05 * 60 = 3 units
  // per second.
  EXPECT_NEAR(kinematic->Velocity().x, 0.05f / kDt, 0.01f) << "velocity from the motion";
  EXPECT_GT(box->transform()->Position().x, 3.5f) << "the box was pushed ahead";
}

TEST_F(BridgeTest, KinematicMovePositionArrivesAfterTheStep) {
  GameObject* lift = CreateObject("Lift");
  auto* body = lift->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  lift->AddComponent<BoxCollider>();
  // MovePosition differs from setting the transform: the target is held until the step, which then
  // moves body and transform together. Covering 2 units in one step gives a velocity of 120.
  body->MovePosition({0, 2, 0});
  EXPECT_EQ(lift->transform()->Position(), Vector3()) << "not before the step";
  Frames(1);
  EXPECT_EQ(lift->transform()->Position(), Vector3(0, 2, 0));
  EXPECT_NEAR(body->Velocity().y, 2.0f / kDt, 0.01f);
}

TEST_F(BridgeTest, SwitchingToDynamicKeepsAMoveMadeInTheSameFrame) {
  GameObject* crate = CreateObject("Crate");
  auto* body = crate->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  crate->AddComponent<BoxCollider>();
  Frames(1);
  // The move is still waiting when the body turns dynamic. If the switch dropped it, the crate
  // would fall from 0; kept, it falls from 3 by only 9.81 / 3600 = 0.003 in the one step, well
  // within the tolerance.
  crate->transform()->SetPosition({0, 3, 0});
  body->SetKinematic(false);
  Frames(1);
  EXPECT_NEAR(crate->transform()->Position().y, 3.0f, 0.01f) << "placed, then falling from there";
}

TEST_F(BridgeTest, HalfTimeScaleHalvesTheDistancePerRealSecond) {
  // With scale 0.5, 60 frames hold half a second of scaled time, or 50 steps of 0.01, and 10 units
  // per second cover 5. A single step too many or too few would shift the result by 0.1, far
  // beyond the tolerance.
  auto distanceInOneRealSecond = [this](float scale, float fixedStep) {
    Time::SetTimeScale(scale);
    Time::SetFixedDeltaTime(fixedStep);
    GameObject* mover = Ball({0, 0, 0});
    auto* body = mover->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 10});
    const float start = mover->transform()->Position().z;
    Frames(60);
    const float covered = mover->transform()->Position().z - start;
    Destroy(mover);
    // This frame follows the Destroy so that the first mover is out of the way before the next
    // call puts another at the same origin.
    Frames(1);
    return covered;
  };
  const float normal = distanceInOneRealSecond(1.0f, kDt);
  const float slow = distanceInOneRealSecond(0.5f, 0.01f);
  EXPECT_NEAR(normal, 10.0f, 1e-3f);
  EXPECT_NEAR(slow, 5.0f, 1e-3f);
}

TEST_F(BridgeTest, CollidersJoinTheNearestBodyWhicheverComesFirst) {
  // The collider is made before the body, and on a child object.
  GameObject* cart = CreateObject("Cart");
  cart->transform()->SetPosition({0, 5, 0});
  GameObject* wheel = CreateObject("Wheel", cart->transform());
  wheel->transform()->SetLocalPosition({1, 0, 0});
  auto* sphere = wheel->AddComponent<SphereCollider>();
  EXPECT_EQ(sphere->AttachedRigidbody(), nullptr);
  auto* body = cart->AddComponent<Rigidbody>();
  // No frame runs in between: adding the body must itself pick up colliders already present on
  // child objects.
  EXPECT_EQ(sphere->AttachedRigidbody(), body);
  Frames(30);
  const float y = cart->transform()->Position().y;
  // Thirty steps of free fall take the cart from 5 to about 3.73.
  EXPECT_LT(y, 4.0f);
  std::optional<RaycastHit> hit = Physics::Raycast({1, 20, 0}, Vector3::down());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, sphere);
  EXPECT_EQ(hit->rigidbody, body);
  // For a collider that belongs to a body, the hit's transform is that of the body's object, the
  // cart, and not of the wheel that carries the collider.
  EXPECT_EQ(hit->transform(), cart->transform());
  EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-3f) << "the wheel moved with the cart";

  // Without its body the collider stays where it is, static.
  Destroy(body);
  Frames(30);
  EXPECT_EQ(sphere->AttachedRigidbody(), nullptr);
  hit = Physics::Raycast({1, 20, 0}, Vector3::down());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_NEAR(hit->point.y, cart->transform()->Position().y + 0.5f, 1e-3f);
}

TEST_F(BridgeTest, SettingsMadeBeforeTheBodyAreKept) {
  GameObject* object = CreateObject("Later");
  // While the object is inactive its body has no handle in the world, so the setters below have to
  // be remembered by the component and applied once activation creates the body.
  object->SetActive(false);
  auto* body = object->AddComponent<Rigidbody>();
  body->SetMass(3);
  body->SetUseGravity(false);
  body->SetVelocity({1, 0, 0});
  body->SetFreezeRotation(true);
  object->AddComponent<BoxCollider>();
  EXPECT_TRUE(body->Handle().IsNone());
  object->SetActive(true);
  ASSERT_FALSE(body->Handle().IsNone());
  // The values are read from the world and not from the component, which would return them even if
  // they had never been passed on.
  PhysicsWorld& world = PhysicsSystem::Get().World();
  EXPECT_FLOAT_EQ(world.Mass(body->Handle()), 3.0f);
  EXPECT_FALSE(world.UsesGravity(body->Handle()));
  EXPECT_TRUE(world.FrozenRotation(body->Handle()).y);
  EXPECT_EQ(body->Velocity(), Vector3(1, 0, 0));
  Frames(60);
  EXPECT_NEAR(object->transform()->Position().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace bridge_test
