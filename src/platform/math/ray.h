#pragma once

#include <ostream>

#include "platform/math/vector3.h"

namespace platform {

// A half line from `origin` along the unit vector `direction`.
struct Ray {
  Vector3 origin;
  Vector3 direction{0.0f, 0.0f, 1.0f};

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline std::ostream& operator<<(std::ostream& os, const Ray& r) {
  return os << "Ray(" << r.origin << " -> " << r.direction << ")";
}

}  // namespace platform
