#pragma once

#include "platform/assets/field_builder.h"
#include "platform/physics/collider.h"

namespace platform {

// A sphere collider of `radius` around `center`, in the object's frame.
class SphereCollider : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  void SetRadius(float radius);

  ColliderShape LocalShape() const override { return ColliderShape::Sphere(radius_, center_); }

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<Collider>();
    f.Field("center", &SphereCollider::center_);
    f.Field("radius", &SphereCollider::radius_, FieldRange::Between(0, 1e6));
  }

 private:
  Vector3 center_{};
  float radius_ = 0.5f;
};

}  // namespace platform
