#pragma once

#include <optional>
#include <vector>

#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/physics_world/layer_table.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or sphere cast.
struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};  // unit, facing the query
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a static collider

  // The body's transform when the collider has one, else the collider's.
  Transform* transform() const;
};

// Queries and settings of the engine's physics world (PhysicsSystem). Queries see the colliders
// as the last fixed step left them (call SyncTransforms to include transform changes made
// since). Triggers are hit only with `hitTriggers`; distances beyond 100000 are cut there.
class Physics {
 public:
  static constexpr float kMaxDistance = 100000.0f;

  // The closest hit along the ray, or none. A zero direction hits nothing.
  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                           float maxDistance = kMaxDistance,
                                           LayerMask layerMask = kAllLayers,
                                           bool hitTriggers = false);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kMaxDistance,
                                           LayerMask layerMask = kAllLayers,
                                           bool hitTriggers = false);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                            float maxDistance = kMaxDistance,
                                            LayerMask layerMask = kAllLayers,
                                            bool hitTriggers = false);
  // The first collider that a sphere of `radius` moving along the ray touches; the distance is
  // how far its centre travelled.
  static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance = kMaxDistance,
                                              LayerMask layerMask = kAllLayers,
                                              bool hitTriggers = false);

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  static void SyncTransforms();
};

}  // namespace platform
