#include "platform/render/sprite_shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/math/vector2.h"

namespace platform {

namespace {

// Shapes are signed distance functions in pixels (negative inside); one pixel of smoothing at
// the edge gives the anti-aliasing.
float Coverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 pa = p - a, ba = b - a;
  float h = std::clamp(Vector2::Dot(pa, ba) / Vector2::Dot(ba, ba), 0.0f, 1.0f);
  return (pa - ba * h).Magnitude();
}

// Signed distance to a simple polygon (convex or not) given by its corners in order.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
  float d = Vector2::Dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vector2 e = v[j] - v[i];
    Vector2 w = p - v[i];
    Vector2 b = w - e * std::clamp(Vector2::Dot(w, e) / Vector2::Dot(e, e), 0.0f, 1.0f);
    d = std::min(d, Vector2::Dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

float RoundedBoxDistance(Vector2 p, float halfSize, float radius) {
  float qx = std::fabs(p.x) - (halfSize - radius);
  float qy = std::fabs(p.y) - (halfSize - radius);
  float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Magnitude();
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

struct Rgba {
  float r, g, b, a;
};

Rgba White(float alpha) {
  return {1, 1, 1, alpha};
}

// Paints `top` over `bottom` by its alpha.
Rgba Over(Rgba bottom, Rgba top) {
  float a = top.a + bottom.a * (1.0f - top.a);
  if (a <= 0.0f) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// Corners of the polygonal icons, for an image of radius R.
std::vector<Vector2> PolygonOf(SpriteShape shape, float R) {
  std::vector<Vector2> corners;
  if (shape == SpriteShape::Play)
    corners = {{-0.45f * R, -0.55f * R}, {0.6f * R, 0.0f}, {-0.45f * R, 0.55f * R}};
  if (shape == SpriteShape::Star) {
    for (int i = 0; i < 10; ++i) {
      float angle = Mathf::PI * 0.5f + Mathf::PI * float(i) / 5.0f;
      float radius = (i % 2 == 0 ? 0.95f : 0.4f) * R;
      corners.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
  }
  if (shape == SpriteShape::Shirt)
    corners = {{-0.3f * R, 0.8f * R},   {-0.1f * R, 0.65f * R},  {0.1f * R, 0.65f * R},
               {0.3f * R, 0.8f * R},    {0.9f * R, 0.45f * R},   {0.7f * R, 0.05f * R},
               {0.45f * R, 0.2f * R},   {0.45f * R, -0.85f * R}, {-0.45f * R, -0.85f * R},
               {-0.45f * R, 0.2f * R},  {-0.7f * R, 0.05f * R},  {-0.9f * R, 0.45f * R}};
  if (shape == SpriteShape::Pointer) corners = {{-0.6f * R, 0.7f * R}, {0.6f * R, 0.7f * R}, {0.0f, -0.8f * R}};
  return corners;
}

// A box seen from the front: a body, a lid above a dark band, and a lock plate.
Rgba ChestShade(Vector2 p, float R) {
  auto box = [&](Vector2 centre, float hx, float hy) {
    Vector2 q{std::fabs(p.x - centre.x) - hx, std::fabs(p.y - centre.y) - hy};
    return Vector2(std::max(q.x, 0.0f), std::max(q.y, 0.0f)).Magnitude() +
           std::min(std::max(q.x, q.y), 0.0f);
  };
  float body = box({0.0f, -0.25f * R}, 0.85f * R, 0.5f * R) - 0.06f * R;
  float lid = box({0.0f, 0.5f * R}, 0.85f * R, 0.22f * R) - 0.1f * R;
  float lock = box({0.0f, 0.05f * R}, 0.13f * R, 0.18f * R);
  Rgba shape = White(std::max(Coverage(body), Coverage(lid)));
  Rgba dark{0.0f, 0.0f, 0.0f, 0.35f * Coverage(lock)};
  return Over(shape, dark);
}

// A key lying sideways: a ring at the left, a shaft with two teeth to the right.
float KeyDistance(Vector2 p, float R) {
  float ring = std::fabs((p - Vector2{-0.5f * R, 0.0f}).Magnitude() - 0.28f * R) - 0.1f * R;
  float shaft = SegmentDistance(p, {-0.2f * R, 0.0f}, {0.85f * R, 0.0f}) - 0.1f * R;
  float tooth1 = SegmentDistance(p, {0.55f * R, 0.0f}, {0.55f * R, -0.3f * R}) - 0.08f * R;
  float tooth2 = SegmentDistance(p, {0.78f * R, 0.0f}, {0.78f * R, -0.25f * R}) - 0.08f * R;
  return std::min({ring, shaft, tooth1, tooth2});
}

Rgba Shade(SpriteShape shape, Vector2 p, float R, const std::vector<Vector2>& polygon) {
  switch (shape) {
    case SpriteShape::Circle:
      return White(Coverage(p.Magnitude() - (R - 1.0f)));
    case SpriteShape::SoftCircle: {
      float t = std::clamp(1.0f - p.Magnitude() / R, 0.0f, 1.0f);
      return White(t * t * (3.0f - 2.0f * t));
    }
    case SpriteShape::RoundedRect:
      return White(Coverage(RoundedBoxDistance(p, R - 1.0f, float(kRoundedRectBorder) - 2.0f)));
    case SpriteShape::Ring:
      return White(Coverage(std::fabs(p.Magnitude() - R * 0.84f) - R * 0.12f));
    case SpriteShape::Coin: {
      float r = p.Magnitude();
      Rgba gold{1.0f, 0.78f, 0.16f, Coverage(r - (R - 1.0f))};
      Rgba rim{0.80f, 0.52f, 0.06f, Coverage(std::fabs(r - R * 0.9f) - R * 0.08f) * gold.a};
      Rgba inner{0.86f, 0.60f, 0.10f, Coverage(std::fabs(r - R * 0.58f) - R * 0.05f)};
      return Over(Over(gold, rim), inner);
    }
    case SpriteShape::Play:
    case SpriteShape::Star:
    case SpriteShape::Shirt:
    case SpriteShape::Pointer:
      return White(Coverage(PolygonDistance(p, polygon)));
    case SpriteShape::Close: {
      float a = 0.6f * R;
      float d =
          std::min(SegmentDistance(p, {-a, -a}, {a, a}), SegmentDistance(p, {-a, a}, {a, -a}));
      return White(Coverage(d - 0.13f * R));
    }
    case SpriteShape::Chest:
      return ChestShade(p, R);
    case SpriteShape::Key:
      return White(Coverage(KeyDistance(p, R)));
    case SpriteShape::Check: {
      Vector2 a{-0.6f * R, 0.0f}, b{-0.18f * R, -0.45f * R}, c{0.62f * R, 0.45f * R};
      float d = std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c));
      return White(Coverage(d - 0.13f * R));
    }
  }
  return White(0.0f);
}

}  // namespace

PixelImage MakeSpriteShape(SpriteShape shape, int size) {
  PixelImage image;
  size = std::max(size, 4);
  image.width = size;
  image.height = size;
  image.rgba.resize(size_t(size) * size * 4);
  float R = float(size) * 0.5f;
  std::vector<Vector2> polygon = PolygonOf(shape, R);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgba c = Shade(shape, Vector2{float(x) + 0.5f - R, float(y) + 0.5f - R}, R, polygon);
      uint8_t* px = &image.rgba[(size_t(y) * size + x) * 4];
      for (float v : {c.r, c.g, c.b, c.a})
        *px++ = uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return image;
}

}  // namespace platform
