#include "autoplay/course_view.h"

#include <algorithm>

#include "characters/before_spring_board_trigger.h"
#include "characters/enemy.h"
#include "game/coin_trigger.h"
#include "game/layers_names.h"
#include "game/level_base.h"
#include "platform/physics/collider.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/scene/game_object.h"

using platform::Vector3;

namespace {

// Surfaces that meet within this distance are one surface.
constexpr float kJoinTolerance = 0.3f;
// The rider's half width: a surface carries the rider when its lane overlaps the rider's.
constexpr float kRiderHalfWidth = 0.25f;

bool InLane(const CourseView::Span& span, float x) {
  return span.xMin < x + kRiderHalfWidth && span.xMax > x - kRiderHalfWidth;
}

}  // namespace

bool CourseView::Sees(const LevelBase& level) const {
  return level_.Get() == &level;
}

void CourseView::Look(LevelBase& level) {
  level_ = &level;
  surfaces_.clear();
  barriers_.clear();
  ramps_.clear();
  coins_.clear();
  enemies_.clear();
  const int ground = platform::LayerMask::NameToLayer(LayersNames::Ground);
  const int railing = platform::LayerMask::NameToLayer(LayersNames::Railing);
  const int barrier = platform::LayerMask::NameToLayer(LayersNames::Barrier);
  for (platform::Collider* collider :
       level.gameObject()->GetComponentsInChildren<platform::Collider>()) {
    if (collider->IsTrigger()) continue;
    const int layer = collider->gameObject()->Layer();
    if (layer != ground && layer != railing && layer != barrier) continue;
    const platform::Bounds bounds = collider->Bounds();
    Span span{bounds.Min().z, bounds.Max().z, bounds.Min().x, bounds.Max().x, bounds.Max().y};
    // Ledges and walls stand higher than the track: only what lies at track level carries
    // the rider.
    if (layer == barrier) {
      barriers_.push_back(span);
    } else if (span.top < 0.3f && span.top > -0.3f) {
      surfaces_.push_back(span);
    }
  }
  for (BeforeSpringBoardTrigger* runUp :
       level.gameObject()->GetComponentsInChildren<BeforeSpringBoardTrigger>()) {
    ramps_.push_back(runUp->transform()->Position().z);
  }
  for (CoinTrigger* coin : level.gameObject()->GetComponentsInChildren<CoinTrigger>()) {
    coins_.emplace_back(coin->transform());
  }
  for (Enemy* enemy : level.gameObject()->GetComponentsInChildren<Enemy>()) {
    enemies_.emplace_back(enemy);
  }
  auto byStart = [](const Span& a, const Span& b) { return a.zMin < b.zMin; };
  std::sort(surfaces_.begin(), surfaces_.end(), byStart);
  std::sort(barriers_.begin(), barriers_.end(), byStart);
  std::sort(ramps_.begin(), ramps_.end());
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
  for (const platform::Ref<platform::Transform>& coin : coins_) {
    platform::Transform* t = coin.Get();
    if (!t || !t->gameObject()->ActiveInHierarchy()) continue;
    const Vector3 p = t->Position();
    if (p.z > z && p.z - z <= reach) out.push_back(p);
  }
  return out;
}

std::vector<CourseView::Target> CourseView::EnemiesAhead(float z, float reach) const {
  std::vector<Target> out;
  for (const platform::Ref<Enemy>& ref : enemies_) {
    Enemy* enemy = ref.Get();
    if (!enemy || !enemy->IsAlive()) continue;
    platform::Transform* centre = enemy->CenterPoint();
    const Vector3 p =
        centre ? centre->Position() : enemy->transform()->Position() + Vector3{0, 1, 0};
    if (p.z > z - 2 && p.z - z <= reach) out.push_back({enemy, p});
  }
  return out;
}
