#pragma once

#include <array>
#include <functional>

#include "platform/math/vector3.h"
#include "platform/physics_world/physics_handles.h"

namespace platform {

struct ContactPoint {
  Vector3 point{};          // world position, midway between the two surfaces
  Vector3 normal{};         // unit, pointing from collider B towards collider A
  float separation = 0.0f;  // negative when the surfaces overlap
};

// One event per pair of colliders. Bodies are none for static colliders.
struct ContactEvent {
  ColliderHandle colliderA{};
  ColliderHandle colliderB{};
  BodyHandle bodyA{};
  BodyHandle bodyB{};
  // Velocity of A minus velocity of B at the deepest point, as they were before the solver of the
  // step resolved the impact (at the centres of mass for exit events).
  Vector3 relativeVelocity{};
  int pointCount = 0;  // exit events carry no points
  std::array<ContactPoint, 4> points{};
};

// One event per trigger and collider it overlaps (two triggers never pair).
struct TriggerEvent {
  ColliderHandle trigger{};
  ColliderHandle other{};
  BodyHandle triggerBody{};
  BodyHandle otherBody{};
};

// Receivers of the events of PhysicsWorld::Step. Empty members are not called.
struct PhysicsListener {
  std::function<void(const ContactEvent&)> contactEnter{};
  std::function<void(const ContactEvent&)> contactExit{};
  std::function<void(const TriggerEvent&)> triggerEnter{};
  std::function<void(const TriggerEvent&)> triggerExit{};
};

}  // namespace platform
