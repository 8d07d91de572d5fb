#pragma once

#include "platform/math/vector3.h"
#include "platform/physics_world/layer_table.h"
#include "platform/physics_world/physics_handles.h"

namespace platform {

struct WorldRaycastHit {
  Vector3 point{};
  Vector3 normal{};  // unit, facing the query
  float distance = 0.0f;
  ColliderHandle collider{};
  BodyHandle body{};  // none for a static collider
};

// What a ray or sphere cast may hit.
struct QueryFilter {
  LayerMask layerMask = kAllLayers;
  bool hitTriggers = false;
  BodyHandle ignoreBody{};          // every collider of this body is skipped
  ColliderHandle ignoreCollider{};  // this collider is skipped
};

}  // namespace platform
