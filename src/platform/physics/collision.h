#pragma once

#include <vector>

#include "platform/math/vector3.h"
#include "platform/physics_world/physics_events.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a component hears of a contact (OnCollisionEnter / OnCollisionExit), seen from its own
// side: the other collider and its body, how fast the other comes at this side, and where they
// touch. Valid only during the call.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body; null for a static collider
  // Velocity of the other side minus this side's, before the step's solver resolved the impact
  // (at the contact point on enter; of the centres of mass on exit).
  Vector3 relativeVelocity{};
  // Up to four points on enter, none on exit; each normal points from the other collider
  // towards this side.
  std::vector<ContactPoint> contacts;

  // The other collider's object.
  GameObject* gameObject() const;
  // The other side's transform: its body's when it has one, else its collider's.
  Transform* transform() const;
};

}  // namespace platform
