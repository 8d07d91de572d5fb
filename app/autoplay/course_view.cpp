#include "autoplay/course_view.h"

#include <algorithm>
#include <cmath>

#include "characters/player.h"
#include "game/level_base.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

using platform::MeshRenderer;
using platform::PrimitiveMesh;
using platform::Vector2;
using platform::Vector3;

namespace {

// Surfaces that meet within this distance are one surface.
constexpr float kJoinTolerance = 0.3f;
// The rider's half width: a surface carries the rider when its lane overlaps the rider's.
constexpr float kRiderHalfWidth = 0.25f;
// Capsules this close to each other belong to one figure.
constexpr float kFigureReach = 0.6f;
// A figure at least this tall (and taller than wide) stands; a downed one lies.
constexpr float kStandingHeight = 1.2f;
// A piece of the course is taken in once it has been seen at the same place (this close) for
// this many frames; what moves (splinters and shards flying) is not part of it.
constexpr float kStillTolerance = 0.02f;
constexpr int kStillFrames = 10;
// What stands in the way is at least this wide across the track and this deep along it.
constexpr float kWallMinWidth = 0.8f;
constexpr float kWallMinDepth = 0.15f;

bool InLane(const CourseView::Span& span, float x) {
  return span.xMin < x + kRiderHalfWidth && span.xMax > x - kRiderHalfWidth;
}

// The world box around what a renderer draws.
struct Drawn {
  Vector3 min, max;
  Vector3 Size() const { return max - min; }
  Vector3 Centre() const { return (min + max) * 0.5f; }
  void Grow(const Drawn& other) {
    min = Vector3{std::min(min.x, other.min.x), std::min(min.y, other.min.y),
                  std::min(min.z, other.min.z)};
    max = Vector3{std::max(max.x, other.max.x), std::max(max.y, other.max.y),
                  std::max(max.z, other.max.z)};
  }
};

Drawn DrawnBounds(const MeshRenderer& renderer) {
  const bool tall =
      renderer.Mesh() == PrimitiveMesh::Capsule || renderer.Mesh() == PrimitiveMesh::Cylinder;
  const Vector3 half{0.5f, tall ? 1.0f : 0.5f, 0.5f};
  const platform::Matrix4x4 model = renderer.ModelMatrix();
  Drawn out{Vector3{1e9f, 1e9f, 1e9f}, Vector3{-1e9f, -1e9f, -1e9f}};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                        corner & 4 ? half.z : -half.z};
    const Vector3 p = model.MultiplyPoint3x4(local);
    out.Grow(Drawn{p, p});
  }
  return out;
}

// Whether any of the box shows on the screen: its picture overlaps the screen, or it reaches
// past the camera (a long track piece running under it).
bool OnScreen(const platform::Camera& camera, Vector2 screen, const Drawn& box) {
  bool front = false, behind = false;
  float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 world{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                        corner & 4 ? box.max.z : box.min.z};
    const Vector3 p = camera.WorldToScreenPoint(world, screen);
    if (p.z <= 0) {
      behind = true;
      continue;
    }
    front = true;
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  if (!front) return false;
  return behind || (xMax >= 0 && xMin <= screen.x && yMax >= 0 && yMin <= screen.y);
}

bool IsPartOf(const platform::GameObject* object, const platform::GameObject* figure) {
  for (const platform::Transform* t = object->transform(); t; t = t->Parent()) {
    if (t->gameObject() == figure) return true;
  }
  return false;
}

// What a drawn mesh is, by its look.
enum class Kind { Other, Surface, Barrier, Crate, Glass, Ramp, Coin, Body };

Kind KindOf(const MeshRenderer& renderer, const Drawn& box) {
  const Vector3 size = box.Size();
  switch (renderer.Mesh()) {
    case PrimitiveMesh::Ramp:
      return Kind::Ramp;
    case PrimitiveMesh::Capsule:
      return Kind::Body;
    case PrimitiveMesh::Cylinder: {
      // A small gold disc; trunks and pillars are far bigger, a cap far smaller.
      const float largest = std::max({size.x, size.y, size.z});
      const float smallest = std::min({size.x, size.y, size.z});
      return largest > 0.4f && largest < 0.8f && smallest < 0.25f ? Kind::Coin : Kind::Other;
    }
    case PrimitiveMesh::Box: {
      if (renderer.Color().a < 0.99f) return Kind::Glass;
      // Slabs whose top is at track level carry the rider; what stands on the track is in
      // the way: a wall across it, or a crate (a cube, smashed by riding through). Small
      // pieces (splinters, a dropped gun) are neither.
      if (box.max.y < 0.3f && box.max.y > -0.3f) return Kind::Surface;
      if (std::abs(box.min.y) < 0.3f && box.max.y >= 0.3f && size.x >= kWallMinWidth &&
          size.z >= kWallMinDepth) {
        const float side = std::max(size.x, size.z);
        const bool cube =
            std::abs(size.x - size.z) < 0.25f * side && std::abs(size.y - side) < 0.25f * side;
        return cube ? Kind::Crate : Kind::Barrier;
      }
      return Kind::Other;
    }
    default:
      return Kind::Other;
  }
}

}  // namespace

bool CourseView::Sees(const LevelBase& level) const {
  return level_.Get() == &level;
}

void CourseView::Begin(LevelBase& level) {
  level_ = &level;
  riderFigure_ = level.Player() ? level.Player()->gameObject() : nullptr;
  riderRestBottom_.reset();
  rider_.reset();
  remembered_.clear();
  lastSeen_.clear();
  surfaces_.clear();
  barriers_.clear();
  ramps_.clear();
  coins_.clear();
  figures_.clear();
}

bool CourseView::StandsStill(const MeshRenderer* renderer, const Span& span) {
  if (remembered_.count(renderer)) return false;
  auto [seen, first] = lastSeen_.try_emplace(renderer, Sighting{span, 0});
  if (first) return false;
  const Span before = seen->second.span;
  const bool still = std::abs(before.zMin - span.zMin) < kStillTolerance &&
                     std::abs(before.zMax - span.zMax) < kStillTolerance &&
                     std::abs(before.xMin - span.xMin) < kStillTolerance &&
                     std::abs(before.top - span.top) < kStillTolerance;
  seen->second = Sighting{span, still ? seen->second.stillFrames + 1 : 0};
  if (seen->second.stillFrames < kStillFrames) return false;
  lastSeen_.erase(seen);
  remembered_.insert(renderer);
  return true;
}

void CourseView::Remember(std::vector<Span>& spans, const MeshRenderer* renderer, Span span) {
  if (!StandsStill(renderer, span)) return;
  auto at = std::upper_bound(spans.begin(), spans.end(), span,
                             [](const Span& a, const Span& b) { return a.zMin < b.zMin; });
  spans.insert(at, span);
}

void CourseView::Look(const platform::Camera& camera, Vector2 screen) {
  coins_.clear();
  figures_.clear();
  const platform::GameObject* rider = riderFigure_.Get();
  std::optional<Drawn> riderBox;
  std::vector<Drawn> figures;
  for (MeshRenderer* renderer : MeshRenderer::AllRenderers()) {
    const Drawn box = DrawnBounds(*renderer);
    if (rider && IsPartOf(renderer->gameObject(), rider)) {
      if (riderBox) {
        riderBox->Grow(box);
      } else {
        riderBox = box;
      }
      continue;
    }
    if (!OnScreen(camera, screen, box)) continue;
    const Span span{box.min.z, box.max.z, box.min.x, box.max.x, box.max.y};
    switch (KindOf(*renderer, box)) {
      case Kind::Surface:
        Remember(surfaces_, renderer, span);
        break;
      case Kind::Barrier:
        Remember(barriers_, renderer, span);
        break;
      case Kind::Ramp:
        if (StandsStill(renderer, span)) {
          ramps_.insert(std::upper_bound(ramps_.begin(), ramps_.end(), box.max.z), box.max.z);
        }
        break;
      case Kind::Coin:
        coins_.push_back(box.Centre());
        break;
      case Kind::Body: {
        // Join the capsule to the figure it touches, or start one.
        auto near = std::find_if(figures.begin(), figures.end(), [&](const Drawn& f) {
          return box.min.x < f.max.x + kFigureReach && box.max.x > f.min.x - kFigureReach &&
                 box.min.y < f.max.y + kFigureReach && box.max.y > f.min.y - kFigureReach &&
                 box.min.z < f.max.z + kFigureReach && box.max.z > f.min.z - kFigureReach;
        });
        if (near == figures.end()) {
          figures.push_back(box);
        } else {
          near->Grow(box);
        }
        break;
      }
      default:
        break;
    }
  }
  for (const Drawn& figure : figures) {
    const Vector3 size = figure.Size();
    if (size.y >= kStandingHeight && size.y > std::max(size.x, size.z)) {
      figures_.push_back({figure.Centre()});
    }
  }
  rider_.reset();
  if (riderBox) {
    // Heights are measured from where the rider stood when the level was first seen.
    if (!riderRestBottom_) riderRestBottom_ = riderBox->min.y;
    const Vector3 centre = riderBox->Centre();
    rider_ = Vector3{centre.x, riderBox->min.y - *riderRestBottom_, centre.z};
  }
}

std::optional<CourseView::Span> CourseView::NextBarrier(float z, float x) const {
  for (const Span& span : barriers_) {
    if (span.zMax > z && InLane(span, x)) return span;
  }
  return std::nullopt;
}

bool CourseView::HasSurfaceAt(float z, float x) const {
  for (const Span& span : surfaces_) {
    if (span.zMin - kJoinTolerance <= z && z <= span.zMax + kJoinTolerance && InLane(span, x)) {
      return true;
    }
  }
  return false;
}

std::optional<CourseView::Gap> CourseView::NextGap(float z, float x, float reach) const {
  // Walk the surfaces in the lane from the rider on, joining those that meet.
  float end = z;
  bool onSurface = false;
  for (const Span& span : surfaces_) {
    if (!InLane(span, x) || span.zMax < end) continue;
    if (span.zMin > end + kJoinTolerance) {
      if (!onSurface) return std::nullopt;  // not on anything now: falling or flying
      if (end - z > reach) return std::nullopt;
      return Gap{end, span.zMin};
    }
    end = std::max(end, span.zMax);
    onSurface = true;
  }
  return std::nullopt;
}

std::optional<float> CourseView::NextRamp(float z, float reach) const {
  for (float ramp : ramps_) {
    if (ramp > z && ramp - z <= reach) return ramp;
  }
  return std::nullopt;
}

std::vector<Vector3> CourseView::CoinsAhead(float z, float reach) const {
  std::vector<Vector3> out;
  for (const Vector3& p : coins_) {
    if (p.z > z && p.z - z <= reach) out.push_back(p);
  }
  return out;
}

std::vector<CourseView::Target> CourseView::EnemiesAhead(float z, float reach) const {
  std::vector<Target> out;
  for (const Target& figure : figures_) {
    if (figure.centre.z > z - 2 && figure.centre.z - z <= reach) out.push_back(figure);
  }
  return out;
}
