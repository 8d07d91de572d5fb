/*
 * Drives a physics world through its handles and checks which contact and trigger events reach the
 * listener, how often, and with what data. Tests place bodies on or above the fixture's ground,
 * step the world, then read the shared event lists, which keep growing during a test, so the
 * expected sizes are running totals. An event may name its pair in either order, so the checks
 * accept both sides or flip a sign. Two tests install their own listener, and from then on only
 * what its lambdas do is seen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_fixture.h"
#include "platform/log/log.h"
#include "platform/physics_world/collision_matrix.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ContactEnterAndExitArriveOncePerPair) {
  BodyHandle ball = Ball({0, 2, 0});
  Steps(120);  // lands and rests
  // ASSERT rather than EXPECT: the lines below index element 0, which must exist.
  ASSERT_EQ(contactEnters.size(), 1u);
  EXPECT_TRUE(contactEnters[0].colliderA == ground || contactEnters[0].colliderB == ground);
  EXPECT_TRUE(contactEnters[0].bodyA == ball || contactEnters[0].bodyB == ball);
  EXPECT_GE(contactEnters[0].pointCount, 1);
  EXPECT_TRUE(contactExits.empty()) << "resting must not flicker";

  // At 6 m/s upwards the flight lasts about 1.2 s, so after 30 steps (0.5 s) the ball is still in
  // the air: one exit and no second enter yet. The next 120 steps cover the landing.
  world.AddForce(ball, {0, 6, 0}, ForceMode::VelocityChange);
  Steps(30);
  ASSERT_EQ(contactExits.size(), 1u);
  EXPECT_EQ(CountFor(contactExits, ball), 1);
  Steps(120);
  EXPECT_EQ(contactEnters.size(), 2u) << "landing again is a new contact";
}

TEST_F(PhysicsTest, ContactNormalAndPointDescribeTheTouch) {
  BodyHandle ball = Ball({0, 0.6f, 0});
  Steps(30);
  ASSERT_EQ(contactEnters.size(), 1u);
  // The reference points into the vector, so no step that could add an event may follow while it
  // is in use.
  const ContactEvent& e = contactEnters[0];
  // The normal points from B towards A; the ball is above the ground.
  Vector3 towardsBall = e.bodyA == ball ? Vector3::up() : Vector3::down();
  EXPECT_TRUE((e.points[0].normal - towardsBall).Magnitude() < 1e-3f) << e.points[0].normal;
  EXPECT_NEAR(e.points[0].point.y, 0.0f, 0.02f);
  // Zero or negative separation means the surfaces touch or overlap at this point.
  EXPECT_LE(e.points[0].separation, 0.0f);
}

TEST_F(PhysicsTest, RelativeVelocityIsThePreSolveImpactVelocity) {
  BodyHandle ball = Ball({0, 3, 0});
  Vector3 before;
  // The velocity is read before each step, so when the loop ends it holds the value from just
  // before the step that reported the contact.
  while (contactEnters.empty()) {
    before = world.LinearVelocity(ball);
    world.Step(kDt);
  }
  // A fall of 2.5 m gives about 7 m/s, so the impact is clearly distinct from the solved velocity
  // near zero checked last.
  ASSERT_LT(before.y, -5.0f);
  const ContactEvent& e = contactEnters[0];
  // The event gives the velocity of A relative to B. The ground is at rest, so this is the ball's
  // own velocity, negated when the ball is B.
  Vector3 ballMinusGround = e.bodyA == ball ? e.relativeVelocity : -e.relativeVelocity;
  // Gravity adds about 0.16 m/s in one step, far more than the tolerance, so the reported value
  // must not include the gain of the contact step.
  EXPECT_NEAR(ballMinusGround.y, before.y, 1e-4f);
  EXPECT_GT(world.LinearVelocity(ball).y, -1.0f) << "the solver has stopped the ball by now";
}

// Both spheres start with their undersides 0.25 m above the ground and land level, so one body
// yields two pairs, each with its own enter event.
TEST_F(PhysicsTest, EachColliderOfACompoundBodyPairsOnItsOwn) {
  BodyHandle board = world.CreateBody({.position = {0, 0.35f, 0}});
  ColliderHandle left = world.CreateCollider(
      {.shape = ColliderShape::Sphere(0.1f), .body = board, .position = {-0.4f, 0, 0}});
  ColliderHandle right = world.CreateCollider(
      {.shape = ColliderShape::Sphere(0.1f), .body = board, .position = {0.4f, 0, 0}});
  Steps(60);
  ASSERT_EQ(contactEnters.size(), 2u);
  auto names = [&](const ContactEvent& e, ColliderHandle c) {
    return e.colliderA == c || e.colliderB == c;
  };
  // Comparing two bools with != acts as an exclusive or: exactly one of the two events names this
  // collider, so neither was reported twice.
  EXPECT_TRUE(names(contactEnters[0], left) != names(contactEnters[1], left));
  EXPECT_TRUE(names(contactEnters[0], right) != names(contactEnters[1], right));
}

TEST_F(PhysicsTest, TriggerEnteredAndLeftReportsOnceEach) {
  ColliderHandle zone = world.CreateCollider(
      {.shape = ColliderShape::Box({2, 2, 2}), .position = {0, 5, 0}, .isTrigger = true});
  // Without gravity the ball stays at height 5 and flies straight through the zone.
  world.SetGravity({});
  // With radius 0.25 the ball touches the zone's face at x = -1 when its centre is at -1.25, after
  // 2.75 m or 0.69 s. It is clear again at x = 1.25, after 1.31 s, well within the 2.5 s stepped.
  BodyHandle ball = Ball({-4, 5, 0}, 0.25f);
  world.SetLinearVelocity(ball, {4, 0, 0});
  Steps(150);  // crosses the 2 m box in 0.6 s and leaves it
  ASSERT_EQ(triggerEnters.size(), 1u);
  ASSERT_EQ(triggerExits.size(), 1u);
  EXPECT_TRUE(triggerEnters[0].trigger == zone);
  EXPECT_TRUE(triggerEnters[0].otherBody == ball);
  // The zone was created without a body, so the event has no trigger body to name.
  EXPECT_TRUE(triggerEnters[0].triggerBody.IsNone());
  EXPECT_TRUE(triggerExits[0].trigger == zone);
  EXPECT_TRUE(contactEnters.empty()) << "a trigger is no contact";
  EXPECT_NEAR(world.LinearVelocity(ball).x, 4.0f, 1e-4f) << "a trigger does not slow what passes";
}

TEST_F(PhysicsTest, TriggerOnAKinematicBodyFindsStaticColliders) {
  // One made a trigger, one made solid and switched to trigger, back and again: both move with
  // their bodies.
  BodyHandle carriers[2];
  ColliderHandle sensors[2];
  // The carriers stand 3 m apart, so the 0.3 m sensors cannot meet each other and only the ground
  // is left to find.
  for (int k = 0; k < 2; ++k) {
    carriers[k] =
        world.CreateBody({.type = BodyType::Kinematic, .position = {3.0f * float(k), 3, 0}});
    sensors[k] = world.CreateCollider(
        {.shape = ColliderShape::Sphere(0.3f), .body = carriers[k], .isTrigger = k == 0});
  }
  // The second sensor starts solid. Ending on true after a round trip checks that switching leaves
  // no stale state behind.
  world.SetTrigger(sensors[1], true);
  world.SetTrigger(sensors[1], false);
  world.SetTrigger(sensors[1], true);
  // Each step lowers the targets by 0.1 m, so the spheres reach the ground at about step 27 (3 -
  // 2.7 = 0.3, their radius). The cap of 60 ends the loop if an event never comes, and the size
  // check below then fails.
  for (int i = 1; i <= 60 && triggerEnters.size() < 2; ++i) {
    for (int k = 0; k < 2; ++k) {
      world.SetKinematicTarget(carriers[k], {3.0f * float(k), 3.0f - 0.1f * float(i), 0},
                               Quaternion());
    }
    world.Step(kDt);
  }
  ASSERT_EQ(triggerEnters.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    // Searched rather than indexed, because the order of the two enter events is not part of what
    // is tested.
    const bool found = std::any_of(triggerEnters.begin(), triggerEnters.end(), [&](auto& e) {
      return e.trigger == sensors[k] && e.other == ground && e.triggerBody == carriers[k];
    });
    EXPECT_TRUE(found) << "sensor " << k << " never met the ground";
  }
}

// A layer that collides with nothing.
constexpr int kGhostLayer = 12;

CollisionMatrix GhostMatrix() {
  CollisionMatrix matrix;
  // Clears the whole row, so the layer meets no other layer and not itself either.
  matrix.SetRow(kGhostLayer, false);
  return matrix;
}

TEST_F(PhysicsTest, LayersSeparatedByTheMatrixNeverTouch) {
  const int ghost = kGhostLayer;
  world.SetCollisionMatrix(GhostMatrix());
  // The last argument is the layer. This ball falls about 5 m in the 60 steps, while the other one
  // comes to rest with its centre one radius, 0.5 m, above the ground.
  BodyHandle passes = Ball({0, 1, 0}, 0.5f, 1.0f, ghost);
  BodyHandle lands = Ball({3, 1, 0});
  Steps(60);
  EXPECT_LT(world.Position(passes).y, -1.0f);
  EXPECT_NEAR(world.Position(lands).y, 0.5f, 0.05f);
  EXPECT_EQ(CountFor(contactEnters, passes), 0);
  EXPECT_EQ(CountFor(contactEnters, lands), 1);
}

TEST_F(PhysicsTest, ChangingLayerOrDisablingEndsTheContactWithAnExit) {
  world.SetCollisionMatrix(GhostMatrix());
  // Centre height equals the radius, so both balls touch the ground from the start and ten steps
  // are enough for their enter events.
  BodyHandle a = Ball({0, 0.5f, 0});
  BodyHandle b = Ball({3, 0.5f, 0});
  Steps(10);
  ASSERT_EQ(contactEnters.size(), 2u);
  world.SetLayer(world.BodyColliders(a)[0], kGhostLayer);
  world.SetEnabled(world.BodyColliders(b)[0], false);
  // One step is needed: the exits for both changes are delivered while stepping.
  world.Step(kDt);
  EXPECT_EQ(CountFor(contactExits, a), 1);
  EXPECT_EQ(CountFor(contactExits, b), 1);
  Steps(30);
  EXPECT_LT(world.Position(a).y, 0.0f) << "on the new layer it falls through";
  // Still two after 30 more steps, so neither exit was repeated.
  EXPECT_EQ(contactExits.size(), 2u);
}

TEST_F(PhysicsTest, MatrixChangedAtRunTimeEndsPairsItForbids) {
  BodyHandle ball = Ball({0, 0.5f, 0}, 0.5f, 1.0f, 5);
  Steps(10);
  ASSERT_EQ(contactEnters.size(), 1u);
  // Layer 0 is the ground's layer here. Forbidding the pair must end a contact that already
  // exists, not just prevent new ones.
  world.SetLayersCollide(5, 0, false);
  world.Step(kDt);
  EXPECT_EQ(CountFor(contactExits, ball), 1);
  Steps(30);
  EXPECT_LT(world.Position(ball).y, 0.0f);
}

TEST_F(PhysicsTest, CollidersOfOneBodyKeepTheirOwnLayersInContacts) {
  const int ghost = 12;
  world.SetLayersCollide(ghost, 0, false);
  BodyHandle body = world.CreateBody({.position = {0, 0.3f, 0}});
  ColliderHandle solid = world.CreateCollider(
      {.shape = ColliderShape::Sphere(0.2f), .body = body, .position = {-0.5f, 0, 0}, .userId = 7});
  world.CreateCollider({.shape = ColliderShape::Sphere(0.2f),
                        .body = body,
                        .position = {0.5f, 0, 0},
                        .layer = ghost,
                        .userId = 8});
  Steps(60);
  ASSERT_EQ(contactEnters.size(), 1u) << "only the collider on a colliding layer touches";
  const ContactEvent& e = contactEnters[0];
  // Whichever side is not the ground is the collider that touched it.
  ColliderHandle touched = e.colliderA == ground ? e.colliderB : e.colliderA;
  EXPECT_TRUE(touched == solid);
  EXPECT_EQ(world.ColliderUserId(touched), 7u) << "user ids map events back";
  EXPECT_TRUE(world.ColliderBody(touched) == body);
}

TEST_F(PhysicsTest, ShapeAndTriggerFlagChangeAtRunTime) {
  BodyHandle ball = Ball({0, 0.5f, 0});
  ColliderHandle collider = world.BodyColliders(ball)[0];
  Steps(10);
  ASSERT_EQ(contactEnters.size(), 1u);

  // Raising the sphere's centre by 1 m lifts it off the ground: the contact ends.
  world.SetColliderCenter(collider, {0, 1, 0});
  EXPECT_TRUE(world.CenterOfMass(ball) == Vector3(0, 1, 0));
  world.Step(kDt);
  EXPECT_EQ(contactExits.size(), 1u);
  Steps(60);
  EXPECT_EQ(contactEnters.size(), 2u) << "it falls back and lands";
  // The sphere's centre is now 1 m above the body's origin. Resting at 0.5 m, it puts the origin
  // at 0.5 - 1 = -0.5.
  EXPECT_NEAR(world.Position(ball).y, -0.5f, 0.05f);

  // A solid that becomes a trigger while touching: the contact ends, the overlap begins.
  world.SetShape(collider, ColliderShape::Sphere(1.0f, {0, 1, 0}));
  // The new sphere of radius 1 has its centre at about y = 0.5 and so reaches into the ground.
  // Without gravity and velocity the body stays there, and the overlap exists in the single step
  // below.
  world.SetUseGravity(ball, false);
  world.SetLinearVelocity(ball, {});
  world.SetTrigger(collider, true);
  world.Step(kDt);
  EXPECT_EQ(contactExits.size(), 2u);
  ASSERT_EQ(triggerEnters.size(), 1u);
  EXPECT_TRUE(triggerEnters[0].trigger == collider);
  EXPECT_TRUE(triggerEnters[0].triggerBody == ball);
}

TEST_F(PhysicsTest, KinematicAndStaticSolidsDoNotPair) {
  // The 1 m box reaches down to y = -0.1, into the ground, and the second box overlaps it by half.
  // Both overlaps must stay silent, as neither pair has a dynamic body.
  BodyHandle mover = world.CreateBody({.type = BodyType::Kinematic, .position = {0, 0.4f, 0}});
  world.CreateCollider({.shape = ColliderShape::Box({1, 1, 1}), .body = mover});
  BodyHandle other = world.CreateBody({.type = BodyType::Kinematic, .position = {0.5f, 0.4f, 0}});
  world.CreateCollider({.shape = ColliderShape::Box({1, 1, 1}), .body = other});
  Steps(5);
  EXPECT_TRUE(contactEnters.empty());
  // The ball spans x from -0.45 to -0.25, while the second box starts at x = 0. It drops 0.3 m
  // onto the top at 0.9, which takes about 0.25 s of the 0.5 s stepped.
  BodyHandle ball = Ball({-0.35f, 1.3f, 0}, 0.1f);  // above the mover only
  Steps(30);
  EXPECT_EQ(CountFor(contactEnters, ball), 1) << "a dynamic body does pair with a kinematic one";
  EXPECT_EQ(contactEnters.size(), 1u);
}

TEST_F(PhysicsTest, DestroyingInsideCallbacksIsSafeAndFinal) {
  // Two balls land in the same step; the first callback destroys both, so the second event
  // (about a destroyed body) must not be delivered.
  BodyHandle first = Ball({0, 1, 0});
  BodyHandle second = Ball({3, 1, 0});
  BodyHandle spawned;
  int calls = 0;
  // This listener replaces the fixture's, so it has to fill the lists itself for the checks below.
  world.SetListener({.contactEnter =
                         [&](const ContactEvent& e) {
                           ++calls;
                           contactEnters.push_back(e);
                           if (world.IsValid(first)) world.DestroyBody(first);
                           if (world.IsValid(second)) world.DestroyBody(second);
                           // Spawned once only: when the new ball lands, the handle is set and
                           // both old bodies are gone, so the second call changes nothing in the
                           // world.
                           if (spawned.IsNone()) spawned = Ball({0, 3, 0});
                         },
                     .contactExit = [&](const ContactEvent& e) { contactExits.push_back(e); }});
  Steps(120);
  EXPECT_FALSE(world.IsValid(first));
  EXPECT_FALSE(world.IsValid(second));
  EXPECT_EQ(calls, 2) << "one for the pair of the first landing, one for the spawned ball";
  EXPECT_TRUE(contactExits.empty()) << "destroyed colliders produce no exits";
  EXPECT_EQ(CountFor(contactEnters, spawned), 1);
  // What remains is the spawned ball. The ground is a collider without a body, hence one body but
  // two colliders.
  EXPECT_EQ(world.BodyCount(), 1);
  EXPECT_EQ(world.ColliderCount(), 2);
}

TEST_F(PhysicsTest, StepFromInsideACallbackIsRefused) {
  Ball({0, 0.6f, 0});
  int steps = 0;
  world.SetListener({.contactEnter = [&](const ContactEvent&) {
    ++steps;
    world.Step(kDt);
  }});
  // Capture starts before the steps that log the error. Output to stderr is off only while that
  // expected message is produced.
  platform::LogCapture log;
  platform::Log::SetStderrEnabled(false);
  Steps(30);
  platform::Log::SetStderrEnabled(true);
  // One landing gives one callback: the nested call neither delivers the event again nor recurses.
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(log.ContainsError("Step called from inside an event callback"));
}

}  // namespace
}  // namespace physics_test
