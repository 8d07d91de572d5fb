#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A weak reference to a body, collider or joint of a PhysicsWorld: a slot index and the generation
// of what lives there. Destroying the object retires the generation, so an old handle reads as
// invalid (PhysicsWorld::IsValid) instead of reaching whatever reuses the slot. The default handle
// (generation 0) is "none".
template <typename Tag>
struct PhysicsHandle {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool IsNone() const { return generation == 0; }
  friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
  friend auto operator<=>(PhysicsHandle, PhysicsHandle) = default;
};

using BodyHandle = PhysicsHandle<struct BodyHandleTag>;
using ColliderHandle = PhysicsHandle<struct ColliderHandleTag>;
using JointHandle = PhysicsHandle<struct JointHandleTag>;

}  // namespace platform
