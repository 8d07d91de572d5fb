#pragma once

#include "platform/math/vector3.h"

namespace platform {

// An axis-aligned box in world space: its centre and half its size along each axis.
struct Bounds {
  Vector3 center{};
  Vector3 extents{};

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  bool Contains(Vector3 p) const {
    Vector3 lo = Min();
    Vector3 hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

}  // namespace platform
