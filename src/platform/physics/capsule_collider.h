#pragma once

#include "platform/assets/field_builder.h"
#include "platform/physics/collider.h"

namespace platform {

// A capsule collider around `center` in the object's frame: `height` is its full length (both
// caps included) along axis `direction` (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  // Values outside 0..2 are reported and ignored.
  void SetDirection(int direction);

  ColliderShape LocalShape() const override;
  // Reports a direction from data outside 0..2 (the capsule then stands along y).
  void Awake() override;

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<Collider>();
    f.Field("center", &CapsuleCollider::center_);
    f.Field("radius", &CapsuleCollider::radius_, FieldRange::Between(0, 1e6));
    f.Field("height", &CapsuleCollider::height_);
    f.Field("direction", &CapsuleCollider::direction_);
  }

 private:
  Vector3 center_{};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace platform
