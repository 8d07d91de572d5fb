// Collider geometry: the description's factories, validation, volume and Bullet shapes.

#include <string>

#include "platform/log/log.h"
#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// Lower bound for box sides and radii, so a sanitized shape has no zero extent.
constexpr float kMinimumExtent = 1e-4f;

// Returns the magnitude of a finite value, raised to the minimum: -2 becomes 2 and 0 becomes 1e-4.
// The caller shares one flag across calls, so only the first non-finite value of a shape is
// logged; later ones get their fallback silently.
float PositiveExtent(float value, float fallback, const char* what, bool& reported) {
  if (!std::isfinite(value)) {
    if (!reported) {
      Log::Warning(std::string("physics world: collider ") + what + " is not finite; " +
                   std::to_string(fallback) + " used");
    }
    reported = true;
    return fallback;
  }
  return std::fmax(std::fabs(value), kMinimumExtent);
}

}  // namespace

// The factories store their arguments unchecked; SanitizedShape is the step that repairs negative
// or non-finite values.
ColliderShape ColliderShape::Box(Vector3 size, Vector3 center) {
  ColliderShape shape;
  shape.type = ColliderShapeType::Box;
  shape.size = size;
  shape.center = center;
  return shape;
}

ColliderShape ColliderShape::Sphere(float radius, Vector3 center) {
  ColliderShape shape;
  shape.type = ColliderShapeType::Sphere;
  shape.radius = radius;
  shape.center = center;
  return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float height, Axis direction, Vector3 center) {
  ColliderShape shape;
  shape.type = ColliderShapeType::Capsule;
  shape.radius = radius;
  shape.height = height;
  shape.direction = direction;
  shape.center = center;
  return shape;
}

// Works on a copy and checks the fields whatever the type, so a NaN radius is reported even for a
// box.
ColliderShape SanitizedShape(const ColliderShape& shape) {
  ColliderShape result = shape;
  bool reported = false;
  if (!IsFinite(result.center)) {
    Log::Warning("physics world: collider centre is not finite; (0, 0, 0) used");
    result.center = Vector3();
  }
  result.size.x = PositiveExtent(result.size.x, 1.0f, "size", reported);
  result.size.y = PositiveExtent(result.size.y, 1.0f, "size", reported);
  result.size.z = PositiveExtent(result.size.z, 1.0f, "size", reported);
  result.radius = PositiveExtent(result.radius, 0.5f, "radius", reported);
  // Needs the radius repaired above: a non-finite height becomes the two caps alone. No minimum
  // applies, because a height below the diameter is treated as no cylinder later.
  result.height = std::isfinite(result.height) ? std::fabs(result.height) : 2.0f * result.radius;
  return result;
}

float ShapeVolume(const ColliderShape& shape) {
  constexpr float kBall = 4.0f / 3.0f * Mathf::PI;
  float r = shape.radius;
  switch (shape.type) {
    case ColliderShapeType::Box:
      return shape.size.x * shape.size.y * shape.size.z;
    case ColliderShapeType::Sphere:
      return kBall * r * r * r;
    case ColliderShapeType::Capsule:
      // The height runs from tip to tip, so the caps are taken off first. Radius 0.5 and height 2
      // leave a cylinder of length 1: about 0.785 + 0.524 = 1.309.
      return Mathf::PI * r * r * std::fmax(shape.height - 2.0f * r, 0.0f) + kBall * r * r * r;
  }
  return 0.0f;
}

// The centre is not built into the result, so the caller has to apply that offset.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape,
                                                  PhysicsWorld::Impl* world, uint32_t slot) {
  std::unique_ptr<btCollisionShape> result;
  switch (shape.type) {
    case ColliderShapeType::Box:
      // Bullet takes half extents: a side of 2 is passed as 1.
      result = std::make_unique<btBoxShape>(ToBt(shape.size * 0.5f));
      break;
    case ColliderShapeType::Sphere:
      result = std::make_unique<btSphereShape>(shape.radius);
      break;
    case ColliderShapeType::Capsule: {
      // Bullet's capsule height is the cylinder between the caps.
      btScalar cylinder = std::fmax(shape.height - 2.0f * shape.radius, 0.0f);
      switch (shape.direction) {
        case Axis::X:
          result = std::make_unique<btCapsuleShapeX>(shape.radius, cylinder);
          break;
        case Axis::Y:
          result = std::make_unique<btCapsuleShape>(shape.radius, cylinder);
          break;
        case Axis::Z:
          result = std::make_unique<btCapsuleShapeZ>(shape.radius, cylinder);
          break;
      }
      break;
    }
  }
  // The shape carries its world and slot, so code holding only the Bullet shape can get back to
  // them. The world pointer is not owned.
  result->setUserPointer(world);
  result->setUserIndex(int(slot));
  return result;
}

}  // namespace platform
