/*
 * Checks how bodies move: free fall, the force modes, centre of mass, frozen axes, teleports,
 * kinematic targets, sleeping and repeatability. Most tests set up a body, apply one influence,
 * step a fixed number of times and compare the result with a value worked out by hand, with a
 * tolerance that fits the integration step. Many switch gravity off so that a single effect can be
 * read alone. The sleep and determinism tests that need a clean start build their own worlds
 * instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics_fixture.h"
#include "platform/log/log.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BodyDroppedFromRestFallsHalfGTSquared) {
  BodyHandle ball = Ball({0, 50, 0});
  const int steps = 60;
  Steps(steps);
  const float t = steps * kDt;
  const float g = 9.81f;
  // Semi-implicit Euler runs ahead of the exact curve by g * dt * t / 2 (4 cm here).
  EXPECT_NEAR(world.Position(ball).y, 50.0f - 0.5f * g * t * t, g * kDt * t / 2 + 1e-3f);
  // Velocity grows by the same g * dt in each step, so unlike the position it matches the exact
  // value up to rounding.
  EXPECT_NEAR(world.LinearVelocity(ball).y, -g * t, 1e-3f);
  EXPECT_NEAR(world.Position(ball).x, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, JumpImpulseReachesApexVSquaredOverTwoG) {
  const float mass = 2.0f;
  const float speed = 5.0f;
  BodyHandle ball = Ball({0, 10, 0}, 0.5f, mass);
  // Impulse is mass times velocity change: 10 on 2 kg gives 5 m/s.
  world.AddForce(ball, {0, speed * mass, 0}, ForceMode::Impulse);
  EXPECT_NEAR(world.LinearVelocity(ball).y, speed, 1e-5f) << "an impulse acts at once";
  float apex = 10.0f;
  // The apex comes after about 0.51 s (5 / 9.81), well inside the 120 steps. The maximum is
  // tracked because the ball falls again afterwards.
  for (int i = 0; i < 120; ++i) {
    world.Step(kDt);
    apex = std::fmax(apex, world.Position(ball).y);
  }
  const float expected = speed * speed / (2 * 9.81f);
  // The expected rise is 25 / 19.62, about 1.27 m. The tolerance is one step of travel at launch
  // speed, about 8 cm.
  EXPECT_NEAR(apex - 10.0f, expected, speed * kDt);
}

TEST_F(PhysicsTest, SetGravityAndUseGravityFlag) {
  EXPECT_TRUE(world.Gravity() == Vector3(0, -9.81f, 0));
  BodyHandle floating = Ball({0, 10, 0});
  world.SetUseGravity(floating, false);
  world.SetGravity({0, 0, 5});
  BodyHandle pushed = Ball({10, 10, 0});
  Steps(30);
  EXPECT_TRUE(world.Position(floating) == Vector3(0, 10, 0));
  // 30 steps of 1/60 s at 5 m/s² give 2.5 m/s. The zero y velocity below shows that the new
  // gravity replaced the old one and was not added to it.
  EXPECT_NEAR(world.LinearVelocity(pushed).z, 2.5f, 1e-4f);
  EXPECT_NEAR(world.LinearVelocity(pushed).y, 0.0f, 1e-6f);
  world.SetUseGravity(floating, true);
  Steps(30);
  // Also 2.5, not 5: nothing was saved up while the flag was off.
  EXPECT_NEAR(world.LinearVelocity(floating).z, 2.5f, 1e-4f);
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndTime) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, 4 kg body, vector (0, 0, 8), no gravity
  } cases[] = {
      {ForceMode::Force, 8.0f / 4.0f * kDt},
      {ForceMode::Acceleration, 8.0f * kDt},
      {ForceMode::Impulse, 8.0f / 4.0f},
      {ForceMode::VelocityChange, 8.0f},
  };
  world.SetGravity({});
  for (const Case& c : cases) {
    BodyHandle body = Ball({0, 20, 0}, 0.5f, 4.0f);
    // For the 4 kg body the expected speeds are 0.033 for a force, 0.133 for an acceleration, 2
    // for an impulse and 8 for a velocity change: the first two scale with the time step, the
    // first and third with mass.
    world.AddForce(body, {0, 0, 8}, c.mode);
    world.Step(kDt);
    EXPECT_NEAR(world.LinearVelocity(body).z, c.expectedSpeed, 1e-5f) << int(c.mode);
    // A force left in place would double the speed in this second step.
    world.Step(kDt);
    EXPECT_NEAR(world.LinearVelocity(body).z, c.expectedSpeed, 1e-5f)
        << "forces last one step only, mode " << int(c.mode);
    // The next case creates its ball at the same spot, so this one has to go first.
    world.DestroyBody(body);
  }
}

TEST_F(PhysicsTest, ImpulseAtPointSpinsAndCentralDoesNot) {
  world.SetGravity({});
  BodyHandle central = Box({0, 5, 0}, {1, 1, 1});
  BodyHandle offset = Box({5, 5, 0}, {1, 1, 1});
  world.AddForce(central, {0, 0, 1}, ForceMode::Impulse);
  world.AddForceAtPosition(offset, {0, 0, 1}, {5, 5.5f, 0}, ForceMode::Impulse);
  EXPECT_TRUE(world.AngularVelocity(central) == Vector3());
  // Torque r x J = (0, 0.5, 0) x (0, 0, 1) = (0.5, 0, 0); a 1 kg unit cube has I = 1/6.
  EXPECT_NEAR(world.AngularVelocity(offset).x, 0.5f * 6.0f, 1e-3f);
  EXPECT_NEAR(world.LinearVelocity(offset).z, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, CenterOfMassFollowsCollidersUnlessSet) {
  world.SetGravity({});
  BodyHandle body = world.CreateBody({.position = {0, 5, 0}});
  world.CreateCollider({.shape = ColliderShape::Box({1, 1, 1}, {0, 1, 0}), .body = body});
  EXPECT_TRUE(world.CenterOfMass(body) == Vector3(0, 1, 0));
  // The body's origin at y = 5 plus the local offset of 1.
  EXPECT_TRUE(world.WorldCenterOfMass(body) == Vector3(0, 6, 0));
  EXPECT_TRUE(world.Position(body) == Vector3(0, 5, 0)) << "the origin stays put";

  // A push through the origin is off the centre of mass: it spins the body.
  world.AddForceAtPosition(body, {0, 0, 1}, {0, 5, 0}, ForceMode::Impulse);
  // The origin is 1 m below the centre of mass: (0, -1, 0) x (0, 0, 1) = (-1, 0, 0), so the spin
  // about x is negative.
  EXPECT_LT(world.AngularVelocity(body).x, -0.1f);

  // Clears the first spin, so that the value read next comes from the second push alone.
  world.SetAngularVelocity(body, {});
  // With the centre of mass moved to the origin, the same push has no lever arm and must cause no
  // spin.
  world.SetCenterOfMass(body, {0, 0, 0});
  EXPECT_TRUE(world.Position(body) == Vector3(0, 5, 0));
  world.AddForceAtPosition(body, {0, 0, 1}, {0, 5, 0}, ForceMode::Impulse);
  EXPECT_NEAR(world.AngularVelocity(body).x, 0.0f, 1e-6f);
  // Goes back to the centre computed from the colliders.
  world.ResetCenterOfMass(body);
  EXPECT_TRUE(world.CenterOfMass(body) == Vector3(0, 1, 0));
}

TEST_F(PhysicsTest, FrozenRotationAxesDoNotTurn) {
  world.SetGravity({});
  BodyHandle body = world.CreateBody(
      {.position = {0, 5, 0}, .angularDamping = 0, .freezeRotation = {.x = true, .z = true}});
  world.CreateCollider({.shape = ColliderShape::Box({1, 1, 1}), .body = body});
  world.AddTorque(body, {1, 1, 1}, ForceMode::VelocityChange);
  Steps(10);
  Vector3 w = world.AngularVelocity(body);
  // Compared exactly: a frozen axis must not turn at all, not even by a rounding error. The free y
  // axis keeps its full 1 rad/s because damping is off.
  EXPECT_EQ(w.x, 0.0f);
  EXPECT_NEAR(w.y, 1.0f, 1e-3f);
  EXPECT_EQ(w.z, 0.0f);
  world.SetFreezeRotation(body, {.y = true});
  EXPECT_EQ(world.AngularVelocity(body).y, 0.0f) << "freezing stops the present spin too";
}

TEST_F(PhysicsTest, TeleportKeepsVelocity) {
  world.SetGravity({});
  BodyHandle ball = Ball({0, 5, 0});
  world.SetLinearVelocity(ball, {1, 0, 0});
  world.SetPose(ball, {10, 10, 10}, Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(world.Position(ball) == Vector3(10, 10, 10));
  EXPECT_TRUE(world.Rotation(ball) == Quaternion::Euler(0, 90, 0));
  world.Step(kDt);
  // One step at the old 1 m/s from the new place. The 90 degree turn did not turn the velocity
  // with it.
  EXPECT_NEAR(world.Position(ball).x, 10.0f + kDt, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodyMovesToTargetsWithDerivedVelocity) {
  BodyHandle platform = world.CreateBody({.type = BodyType::Kinematic, .position = {0, 1, 0}});
  world.CreateCollider({.shape = ColliderShape::Box({2, 0.2f, 2}), .body = platform});
  world.SetLinearVelocity(platform, {0, 50, 0});  // no effect on a kinematic body
  for (int i = 1; i <= 10; ++i) {
    // Each target lies 0.5 * kDt further on, so the velocity derived from the move is 0.5 m/s.
    world.SetKinematicTarget(platform, {0.5f * kDt * i, 1, 0}, Quaternion());
    world.Step(kDt);
  }
  EXPECT_NEAR(world.Position(platform).x, 0.5f * kDt * 10, 1e-5f);
  EXPECT_NEAR(world.Position(platform).y, 1.0f, 1e-6f) << "gravity does not move it";
  EXPECT_NEAR(world.LinearVelocity(platform).x, 0.5f, 1e-3f);
  // A target serves one step only; without a new one the body stops and its derived velocity falls
  // to zero.
  world.Step(kDt);
  EXPECT_NEAR(world.LinearVelocity(platform).x, 0.0f, 1e-6f) << "no target, no motion";
}

TEST_F(PhysicsTest, KinematicToDynamicKeepsVelocityAndBack) {
  world.SetGravity({});
  BodyHandle body = world.CreateBody({.type = BodyType::Kinematic, .position = {0, 5, 0}});
  world.CreateCollider({.shape = ColliderShape::Box({1, 1, 1}), .body = body});
  for (int i = 1; i <= 5; ++i) {
    world.SetKinematicTarget(body, {3.0f * kDt * i, 5, 0}, Quaternion());
    world.Step(kDt);
  }
  world.SetKinematic(body, false);
  EXPECT_FALSE(world.IsKinematic(body));
  // The velocity derived from the last target, 3 m/s, carries over to the dynamic body.
  EXPECT_NEAR(world.LinearVelocity(body).x, 3.0f, 1e-3f);
  const float x = world.Position(body).x;
  Steps(6);
  // Six steps at 3 m/s are 0.3 m, with no gravity to bend the path.
  EXPECT_NEAR(world.Position(body).x, x + 3.0f * 6 * kDt, 1e-3f) << "it coasts on";

  world.SetKinematic(body, true);
  const Vector3 held = world.Position(body);
  Steps(5);
  EXPECT_TRUE(world.Position(body) == held) << "kinematic again: only targets move it";
}

TEST_F(PhysicsTest, RestingBodySleepsAndWakes) {
  BodyHandle box = Box({0, 0.5f, 0}, {1, 1, 1});
  BodyHandle awake = Box({3, 0.5f, 0}, {1, 1, 1});
  // The second box serves as control: it rests in the same way but must stay awake.
  world.SetSleepAllowed(awake, false);
  // Four seconds of rest, long enough for a still body to fall asleep.
  Steps(240);
  EXPECT_TRUE(world.IsSleeping(box));
  EXPECT_FALSE(world.IsSleeping(awake));
  world.SetLinearVelocity(box, {0, 3, 0});
  EXPECT_FALSE(world.IsSleeping(box)) << "a new velocity wakes it";
  world.Step(kDt);
  EXPECT_GT(world.Position(box).y, 0.5f);
}

// A sleeping body must not hang in the air when what it rests on goes away or moves.
TEST_F(PhysicsTest, SleepersWakeWhenTheirSupportChanges) {
  // The change is a plain function pointer, which works because the lambdas below capture nothing
  // and get all they need as arguments.
  struct Case {
    const char* what;
    void (*change)(PhysicsWorld&, ColliderHandle support, BodyHandle supportBody);
  } cases[] = {
      {"disabled", [](PhysicsWorld& w, ColliderHandle c, BodyHandle) { w.SetEnabled(c, false); }},
      {"destroyed", [](PhysicsWorld& w, ColliderHandle c, BodyHandle) { w.DestroyCollider(c); }},
      {"moved",
       [](PhysicsWorld& w, ColliderHandle c, BodyHandle) {
         w.SetColliderPose(c, {0, 3, 20}, Quaternion());
       }},
      {"body teleported",
       [](PhysicsWorld& w, ColliderHandle, BodyHandle b) {
         w.SetPosition(b, {0, 3, 20});
       }},
  };
  for (const Case& c : cases) {
    // A new world for each case, with no ground, so nothing but the support can hold the box.
    PhysicsWorld w;
    BodyHandle supportBody = w.CreateBody({.type = BodyType::Static, .position = {0, 5, 0}});
    ColliderHandle support =
        std::string(c.what) == "body teleported"
            ? w.CreateCollider({.shape = ColliderShape::Box({2, 1, 2}), .body = supportBody})
            : w.CreateCollider({.shape = ColliderShape::Box({2, 1, 2}), .position = {0, 5, 0}});
    // The support's top is at 5.5, so the 1 m box starts at rest on it.
    BodyHandle box = w.CreateBody({.position = {0, 6, 0}});
    w.CreateCollider({.shape = ColliderShape::Box({1, 1, 1}), .body = box});
    for (int i = 0; i < 300; ++i) w.Step(kDt);
    // Without this check the test could pass with a box that never slept and so never needed
    // waking.
    ASSERT_TRUE(w.IsSleeping(box)) << c.what;
    c.change(w, support, supportBody);
    for (int i = 0; i < 30; ++i) w.Step(kDt);
    // Free fall over 30 steps is about 1.25 m, from 6 to below 5. A box still asleep would stay at
    // 6.
    EXPECT_LT(w.Position(box).y, 5.0f) << "support " << c.what;
  }
}

TEST_F(PhysicsTest, StaleHandlesAndBadInputAreReportedNotFatal) {
  LogCapture log;
  Log::SetStderrEnabled(false);
  BodyHandle ball = Ball({0, 5, 0});
  world.DestroyBody(ball);
  world.SetLinearVelocity(ball, {1, 2, 3});
  // Reading through a stale handle gives a zero vector rather than the last known position.
  EXPECT_TRUE(world.Position(ball) == Vector3());
  EXPECT_TRUE(log.ContainsWarning("SetLinearVelocity on a body that does not exist"));

  BodyHandle heavy = world.CreateBody({.mass = -3});
  // The bad mass is replaced by 1 and the body is still created.
  EXPECT_EQ(world.Mass(heavy), 1.0f);
  EXPECT_TRUE(log.ContainsWarning("mass -3"));
  // Zero and NaN are both refused with a warning, as neither can advance time.
  world.Step(0.0f);
  world.Step(std::nanf(""));
  EXPECT_TRUE(log.ContainsWarning("positive, finite time step"));
  // A direction containing NaN yields no hit.
  EXPECT_FALSE(world.Raycast({0, 1, 0}, {0, std::nanf(""), 0}, 10).has_value());
  Log::SetStderrEnabled(true);
}

// Same calls in the same order, same numbers: the worlds stay bit-identical.
TEST(PhysicsDeterminism, IdenticalWorldsStayIdentical) {
  auto build = [](PhysicsWorld& world, std::vector<BodyHandle>& bodies) {
    world.CreateCollider({.shape = ColliderShape::Box({20, 1, 20}), .position = {0, -0.5f, 0}});
    // A tower of alternating capsules and boxes, 1.05 m apart. The small shifts and the 10 degree
    // turn per body make it irregular, so it topples through many contacts, where any difference
    // between the worlds would grow.
    for (int i = 0; i < 12; ++i) {
      BodyHandle body = world.CreateBody(
          {.position = {0.1f * float(i % 3), 0.6f + 1.05f * float(i), 0.05f * float(i % 2)},
           .rotation = Quaternion::Euler(0, 10.0f * float(i), 0)});
      world.CreateCollider({.shape = i % 2 ? ColliderShape::Box({1, 1, 1})
                                           : ColliderShape::Capsule(0.3f, 1.0f, Axis::X),
                            .body = body});
      bodies.push_back(body);
    }
    // A sideways push in the middle of the tower helps it to fall.
    world.AddForce(bodies[5], {3, 0, 1}, ForceMode::Impulse);
  };
  PhysicsWorld a;
  PhysicsWorld b;
  std::vector<BodyHandle> bodiesA;
  std::vector<BodyHandle> bodiesB;
  build(a, bodiesA);
  build(b, bodiesB);
  for (int step = 0; step < 600; ++step) {
    a.Step(kDt);
    b.Step(kDt);
  }
  bool moved = false;
  for (size_t i = 0; i < bodiesA.size(); ++i) {
    Vector3 pa = a.Position(bodiesA[i]);
    Vector3 pb = b.Position(bodiesB[i]);
    Quaternion qa = a.Rotation(bodiesA[i]);
    Quaternion qb = b.Rotation(bodiesB[i]);
    // EXPECT_EQ on purpose: the floats must be equal, and a tolerance would hide a drift that has
    // just begun.
    EXPECT_EQ(pa.x, pb.x);
    EXPECT_EQ(pa.y, pb.y);
    EXPECT_EQ(pa.z, pb.z);
    EXPECT_EQ(qa.x, qb.x);
    EXPECT_EQ(qa.w, qb.w);
    // No body starts further out than x = 0.2, so passing 0.5 proves real movement.
    moved = moved || std::fabs(pa.x) > 0.5f;
  }
  EXPECT_TRUE(moved) << "the stack must have toppled for the comparison to mean something";
}

}  // namespace
}  // namespace physics_test
