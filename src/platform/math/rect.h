#pragma once

#include <ostream>

#include "platform/math/vector2.h"

namespace platform {

// Axis-aligned rectangle: x, y is the bottom-left corner (screen space is y up).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Half-open: the left and bottom edges are inside, the right and top edges are not.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << ")";
}

}  // namespace platform
