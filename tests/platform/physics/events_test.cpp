/*
 * Checks that contacts and trigger overlaps in the physics world arrive as callbacks on the game
 * objects involved, and that changes made to objects at run time reach the physics. Scenes are
 * built with the fixture's Ground and Ball, whose top face at y = 0 and radius of 0.5 put a
 * resting ball at y = 0.5. Recorder components note each callback and can react from inside it.
 * Frames then advances one physics step a frame, and the tests compare the notes and positions.
 */
#include "bridge_fixture.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/physics_world/layer_mask.h"

namespace bridge_test {
namespace {

TEST_F(BridgeTest, ContactEnterAndExitReachBothSidesOnce) {
  GameObject* ground = Ground();
  auto* groundHears = ground->AddComponent<Recorder>();
  GameObject* ball = Ball({0, 3, 0});
  auto* ballHears = ball->AddComponent<Recorder>();
  auto* body = ball->GetComponent<Rigidbody>();
  Vector3 before;
  // Steps singly so that before ends up as the velocity going into the frame that brought the
  // first contact. The limit of 200 frames ends the loop if no contact comes.
  while (ballHears->heard.empty() && Time::FrameCount() < 200) {
    before = body->Velocity();
    Frames(1);
  }
  ASSERT_LT(before.y, -5.0f);
  Frames(60);  // resting: no more events
  ASSERT_EQ(ballHears->Count("enter"), 1);
  ASSERT_EQ(groundHears->Count("enter"), 1);
  const Heard& toBall = *ballHears->First("enter");
  const Heard& toGround = *groundHears->First("enter");
  EXPECT_EQ(toBall.other.Get(), ground->GetComponent<BoxCollider>());
  // The ground has a collider but no Rigidbody, so the ball is told of no body, while the ground
  // is told of the ball's.
  EXPECT_EQ(toBall.otherBody.Get(), nullptr);
  EXPECT_EQ(toGround.other.Get(), ball->GetComponent<SphereCollider>());
  EXPECT_EQ(toGround.otherBody.Get(), body);
  // The other side's velocity minus one's own, before the impact was resolved.
  EXPECT_NEAR(toBall.relativeVelocity.y, -before.y, 1e-3f);
  EXPECT_NEAR(toGround.relativeVelocity.y, before.y, 1e-3f);
  ASSERT_FALSE(toBall.contacts.empty());
  EXPECT_NEAR(toBall.contacts[0].normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
  EXPECT_NEAR(toGround.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(toBall.contacts[0].point.y, 0.0f, 0.05f);

  // VelocityChange sets the ball moving upwards at 8 units a second regardless of its mass, which
  // breaks the contact.
  body->AddForce({0, 8, 0}, ForceMode::VelocityChange);
  Frames(30);
  EXPECT_EQ(ballHears->Count("exit"), 1);
  EXPECT_EQ(groundHears->Count("exit"), 1);
  EXPECT_EQ(ballHears->First("exit")->other.Get(), ground->GetComponent<BoxCollider>());
}

TEST_F(BridgeTest, EventsReachTheColliderObjectAndTheBodyObject) {
  Ground();
  GameObject* board = CreateObject("Board");
  board->transform()->SetPosition({0, 1, 0});
  board->AddComponent<Rigidbody>();
  auto* boardHears = board->AddComponent<Recorder>();
  // The wheel has a collider and no Rigidbody, so it belongs to the board's body; the board has a
  // body and no collider. One contact must notify both objects, once each.
  GameObject* wheel = CreateObject("Wheel", board->transform());
  wheel->AddComponent<SphereCollider>()->SetRadius(0.2f);
  auto* wheelHears = wheel->AddComponent<Recorder>();
  Frames(90);
  EXPECT_EQ(boardHears->Count("enter"), 1);
  EXPECT_EQ(wheelHears->Count("enter"), 1);
}

TEST_F(BridgeTest, TriggerEnterAndExitReachBothSides) {
  GameObject* gate = CreateObject("Gate");
  // The gate fills y = 4.5 to 5.5. With a radius of 0.25 the ball starts to overlap when its
  // centre is at 5.75 and has left at 4.25, so being below 3 means it has passed through.
  gate->transform()->SetPosition({0, 5, 0});
  auto* box = gate->AddComponent<BoxCollider>();
  box->SetSize({4, 1, 4});
  box->SetIsTrigger(true);
  auto* gateHears = gate->AddComponent<Recorder>();
  GameObject* ball = Ball({0, 8, 0}, 0.25f);
  auto* ballHears = ball->AddComponent<Recorder>();
  Frames(80);  // falls through the gate and on
  EXPECT_LT(ball->transform()->Position().y, 3.0f) << "a trigger does not stop anything";
  EXPECT_EQ(gateHears->Count("triggerEnter"), 1);
  EXPECT_EQ(gateHears->Count("triggerExit"), 1);
  EXPECT_EQ(ballHears->Count("triggerEnter"), 1);
  EXPECT_EQ(ballHears->Count("triggerExit"), 1);
  EXPECT_EQ(gateHears->First("triggerEnter")->other.Get(), ball->GetComponent<SphereCollider>());
  EXPECT_EQ(ballHears->First("triggerEnter")->other.Get(), box);
  EXPECT_EQ(gateHears->Count("enter"), 0);
}

TEST_F(BridgeTest, DestroyingFromInsideContactCallbacksIsSafe) {
  Ground();
  // A removes its own object at once: B (same object) and the ground side hear nothing more.
  GameObject* first = Ball({-3, 1, 0}, 0.5f, "First");
  auto* a = first->AddComponent<Recorder>();
  auto* b = first->AddComponent<Recorder>();
  // Counted outside the component, because b is destroyed along with its object and cannot be
  // asked afterwards.
  int heardByB = 0;
  a->react = [first](const Heard&) { first->GetScene().DestroyImmediate(first); };
  b->react = [&heardByB](const Heard&) { ++heardByB; };
  // This one destroys the other side's object (deferred) and makes a new collider meanwhile.
  GameObject* second = Ball({3, 1, 0}, 0.5f, "Second");
  auto* c = second->AddComponent<Recorder>();
  GameObject* made = nullptr;
  c->react = [&made](const Heard& h) {
    // Losing the ground can bring an exit as well, and reacting to it would create a second
    // object.
    if (h.what != "enter") return;
    Destroy(h.other->gameObject());
    made = CreateObject("Made");
    made->transform()->SetPosition({0, 10, 0});
    made->AddComponent<SphereCollider>();
  };
  Frames(90);
  EXPECT_EQ(FindObject("First"), nullptr);
  EXPECT_EQ(heardByB, 0) << "b went with its object before its turn";
  EXPECT_EQ(c->Count("enter"), 1);
  EXPECT_EQ(FindObject("Ground"), nullptr) << "destroyed at the end of that frame";
  ASSERT_NE(made, nullptr);
  // At x = 0 the ray can only meet the object made in the callback: the ground and the first ball
  // are gone, and the second ball is at x = 3. Without a Rigidbody the new object has stayed at y
  // = 10.
  EXPECT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down()).has_value()) << "made in a callback";
  EXPECT_LT(second->transform()->Position().y, -1.0f) << "the ground is gone, the ball falls";
}

TEST_F(BridgeTest, LayerChangeAtRunTimeReachesThePhysics) {
  Ground(LayerMask::NameToLayer("Ground"));
  GameObject* ball = Ball({0, 0.5f, 0});
  auto* hears = ball->AddComponent<Recorder>();
  Frames(30);
  ASSERT_EQ(hears->Count("enter"), 1);
  EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f);
  // The ground is on its own layer and the mask holds only "Default", so a hit here has to be the
  // ball.
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10, LayerMask::GetMask({"Default"}))
                  .has_value());

  // The fixture's settings make "NoCollision" ignore every named layer, "Ground" among them, so
  // the existing contact must end.
  ball->SetLayer(LayerMask::NameToLayer("NoCollision"));
  Frames(30);
  EXPECT_EQ(hears->Count("exit"), 1);
  EXPECT_LT(ball->transform()->Position().y, -0.5f) << "falls through the ground";
  EXPECT_FALSE(
      Physics::Raycast({0, 5, 0}, Vector3::down(), 10, LayerMask::GetMask({"Default"})).has_value())
      << "the ball no longer answers queries on its old layer";
}

TEST_F(BridgeTest, BoxColliderChangesAtRunTimeMoveTheContact) {
  GameObject* ground = Ground();
  auto* box = ground->GetComponent<BoxCollider>();
  GameObject* ball = Ball({0, 0.5f, 0});
  Frames(30);
  EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.02f);
  box->SetCenter({0, -2, 0});  // the top face drops to y = -2
  Frames(60);
  // The object is at y = -0.5, the centre 2 lower and the half height 0.5, so the top is at -2 and
  // the ball's centre 0.5 above it. The resting ball has to start falling again when its support
  // moves away.
  EXPECT_NEAR(ball->transform()->Position().y, -1.5f, 0.02f);
  box->SetSize({100, 0.2f, 100});  // and to y = -2.4
  Frames(60);
  // The box centre stays at y = -2.5 and the half height is now 0.1: top at -2.4, bottom at -2.6,
  // ball at -1.9.
  EXPECT_NEAR(ball->transform()->Position().y, -1.9f, 0.02f);
  Bounds bounds = box->Bounds();
  EXPECT_NEAR(bounds.Max().y, -2.4f, 1e-5f);
  EXPECT_NEAR(bounds.Min().y, -2.6f, 1e-5f);
  EXPECT_NEAR(bounds.Size().x, 100.0f, 1e-3f);
}

TEST_F(BridgeTest, MovedOrDisabledStaticCollidersApplyAtTheNextStep) {
  GameObject* ground = Ground();
  GameObject* ball = Ball({0, 0.5f, 0});
  auto* hears = ball->AddComponent<Recorder>();
  Frames(30);
  // Moves the transform only, with no call to the physics; the next step has to pick it up. The
  // ball then settles 0.5 above the new top face, at y = -0.5.
  ground->transform()->SetPosition({0, -1.5f, 0});  // top face to y = -1
  Frames(60);
  EXPECT_NEAR(ball->transform()->Position().y, -0.5f, 0.02f);
  ground->GetComponent<BoxCollider>()->SetEnabled(false);
  Frames(30);
  EXPECT_EQ(hears->Count("exit"), 2) << "lowering, then disabling, ended the contact";
  EXPECT_LT(ball->transform()->Position().y, -1.0f);
}

}  // namespace
}  // namespace bridge_test
