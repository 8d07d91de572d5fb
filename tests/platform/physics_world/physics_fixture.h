/*
 * Gives physics tests a ready world with static ground, helpers that add dynamic balls and boxes,
 * and a record of the events the world reports. The listener set in the constructor appends to
 * four vectors, so a test sets up bodies, advances the world with Steps and then reads the
 * vectors. Nothing here clears them, so they hold everything since the fixture was built.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics_world/physics_world.h"

namespace physics_test {

using namespace platform;

constexpr float kDt = 1.0f / 60.0f;

// A world with a static ground box whose top face is the plane y = 0, recording every event.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    // Box sizes are full extents: a box 1 high centred at y = -0.5 spans -1 to 0.
    ground = world.CreateCollider(
        {.shape = ColliderShape::Box({100, 1, 100}), .position = {0, -0.5f, 0}});
    world.SetListener({
        .contactEnter = [this](const ContactEvent& e) { contactEnters.push_back(e); },
        .contactExit = [this](const ContactEvent& e) { contactExits.push_back(e); },
        .triggerEnter = [this](const TriggerEvent& e) { triggerEnters.push_back(e); },
        .triggerExit = [this](const TriggerEvent& e) { triggerExits.push_back(e); },
    });
  }

  BodyHandle Ball(Vector3 position, float radius = 0.5f, float mass = 1.0f, int layer = 0) {
    BodyHandle body = world.CreateBody({.mass = mass, .position = position});
    world.CreateCollider({.shape = ColliderShape::Sphere(radius), .body = body, .layer = layer});
    return body;
  }

  BodyHandle Box(Vector3 position, Vector3 size, int layer = 0) {
    BodyHandle body = world.CreateBody({.position = position});
    world.CreateCollider({.shape = ColliderShape::Box(size), .body = body, .layer = layer});
    return body;
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Step(kDt);
  }

  // Contact events naming a collider of `body`.
  static int CountFor(const std::vector<ContactEvent>& events, BodyHandle body) {
    int count = 0;
    // An event counts once however many contact points it carries.
    for (const ContactEvent& e : events) count += (e.bodyA == body || e.bodyB == body) ? 1 : 0;
    return count;
  }

  PhysicsWorld world;
  ColliderHandle ground;
  std::vector<ContactEvent> contactEnters;
  std::vector<ContactEvent> contactExits;
  std::vector<TriggerEvent> triggerEnters;
  std::vector<TriggerEvent> triggerExits;
};

}  // namespace physics_test
