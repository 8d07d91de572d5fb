#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/exact_component.h"

namespace platform {

namespace {

float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

RectTransform* RectTransform::GetOrAdd(GameObject& object) {
  if (auto* rect = FindExactComponent<RectTransform>(object)) return rect;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
  sizeKnown_ = false;
  Refresh();
}

template <class F>
void RectTransform::Change(F&& change) {
  AdoptSubtree(ParentRect());
  change();
  Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 pivot) {
  Change([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Change([&] { sizeDelta_ = size; });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  platform::Rect parent = ParentRect();
  Change([&] {
    if (axis == 0) {
      sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
      sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
  });
}

Vector2 RectTransform::AnchoredPosition() const {
  if (!TransformMovedElsewhere()) return anchoredPosition_;
  Vector3 local = transform()->LocalPosition();
  return Vector2{local.x, local.y} - AnchorReferencePoint();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition_ = position;
  WritePivotPosition(ParentRect());
}

Rect RectTransform::ParentRect() const {
  Transform* parent = transform()->Parent();
  if (!parent) return {};
  auto* rect = FindExactComponent<RectTransform>(*parent->gameObject());
  return rect ? rect->Rect() : platform::Rect{};
}

Rect RectTransform::RectIn(const platform::Rect& parentRect) const {
  Vector2 size{parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::Rect() const {
  return RectIn(ParentRect());
}

Vector2 RectTransform::ReferencePointIn(const platform::Rect& parentRect) const {
  return {parentRect.x + parentRect.width * LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
          parentRect.y + parentRect.height * LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

Vector2 RectTransform::AnchorReferencePoint() const {
  return ReferencePointIn(ParentRect());
}

bool RectTransform::TransformMovedElsewhere() const {
  if (!hasWritten_) return false;
  Vector3 local = transform()->LocalPosition();
  return local.x != writtenLocal_.x || local.y != writtenLocal_.y;
}

void RectTransform::AdoptTransformPosition(const platform::Rect& parentRect) {
  if (!TransformMovedElsewhere()) return;
  Vector3 local = transform()->LocalPosition();
  anchoredPosition_ = Vector2{local.x, local.y} - ReferencePointIn(parentRect);
  writtenLocal_ = {local.x, local.y};
}

void RectTransform::AdoptSubtree(const platform::Rect& parentRect) {
  AdoptTransformPosition(parentRect);
  AdoptChildren(*transform(), RectIn(parentRect));
}

void RectTransform::AdoptChildren(Transform& parent, const platform::Rect& parentRect) {
  for (Transform* child : parent.Children()) {
    if (auto* rect = FindExactComponent<RectTransform>(*child->gameObject())) {
      rect->AdoptSubtree(parentRect);
    } else {
      AdoptChildren(*child, platform::Rect{});
    }
  }
}

void RectTransform::WritePivotPosition(const platform::Rect& parentRect) {
  Vector2 target = ReferencePointIn(parentRect) + anchoredPosition_;
  Transform* t = transform();
  t->SetLocalPosition({target.x, target.y, t->LocalPosition().z});
  writtenLocal_ = target;
  hasWritten_ = true;
}

void RectTransform::Refresh() {
  RefreshIn(ParentRect());
}

void RectTransform::RefreshIn(const platform::Rect& parentRect) {
  AdoptTransformPosition(parentRect);
  WritePivotPosition(parentRect);
  platform::Rect own = RectIn(parentRect);
  CheckSize({own.width, own.height});
  // A size listener may have resized this rectangle again.
  RefreshChildren(*transform(), RectIn(parentRect));
}

void RectTransform::RefreshChildren(Transform& parent, const platform::Rect& parentRect) {
  // Index loop: a size listener may add children.
  for (size_t i = 0; i < parent.Children().size(); ++i) {
    Transform* child = parent.Children()[i];
    if (auto* rect = FindExactComponent<RectTransform>(*child->gameObject())) {
      rect->RefreshIn(parentRect);
    } else {
      RefreshChildren(*child, platform::Rect{});
    }
  }
}

void RectTransform::RefreshChanged(Transform& root) {
  std::vector<Ref<Transform>> changed;
  CollectChanged(root, changed);
  // Cleared first, so that changes made by the refresh (size listeners) bring the next one.
  root.ClearTreeChanged();
  for (const Ref<Transform>& ref : changed) {
    Transform* t = ref.Get();
    if (!t) continue;  // destroyed by a size listener meanwhile
    if (auto* rect = FindExactComponent<RectTransform>(*t->gameObject())) {
      rect->Refresh();
    } else {
      RefreshChildren(*t, platform::Rect{});
    }
  }
}

void RectTransform::CollectChanged(Transform& node, std::vector<Ref<Transform>>& changed) {
  if (!node.TreeChanged()) return;
  if (node.Changed()) {
    changed.emplace_back(&node);
    return;
  }
  for (Transform* child : node.Children()) CollectChanged(*child, changed);
}

void RectTransform::RefreshChain() {
  Transform* parent = transform()->Parent();
  if (parent) {
    if (auto* rect = FindExactComponent<RectTransform>(*parent->gameObject())) rect->RefreshChain();
  }
  platform::Rect parentRect = ParentRect();
  AdoptTransformPosition(parentRect);
  WritePivotPosition(parentRect);
}

void RectTransform::CheckSize(Vector2 size) {
  if (sizeKnown_ && size.x == lastSize_.x && size.y == lastSize_.y) return;
  bool changed = sizeKnown_;
  sizeKnown_ = true;
  lastSize_ = size;
  if (changed) onSizeChanged.Invoke();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  RefreshChain();
  platform::Rect r = Rect();
  const Transform* t = transform();
  return {t->TransformPoint({r.x, r.y, 0.0f}), t->TransformPoint({r.x, r.yMax(), 0.0f}),
          t->TransformPoint({r.xMax(), r.yMax(), 0.0f}), t->TransformPoint({r.xMax(), r.y, 0.0f})};
}

Rect RectTransform::ScreenRect() {
  std::array<Vector3, 4> corners = GetWorldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
  std::optional<Vector2> local = ScreenPointToLocal(screenPoint);
  return local && Rect().Contains(*local);  // a collapsed element covers nothing
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint) {
  RefreshChain();
  return ScreenFrame::Of(*transform()).ToLocal(screenPoint);
}

Matrix4x4 ScreenFrame::LocalMatrix(const Transform& transform) {
  return Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(),
                        transform.LocalScale());
}

ScreenFrame ScreenFrame::Of(const Transform& transform) {
  Matrix4x4 world = LocalMatrix(transform);
  for (const Transform* t = transform.Parent(); t; t = t->Parent()) world = LocalMatrix(*t) * world;
  return FromMatrix(world);
}

ScreenFrame ScreenFrame::FromMatrix(const Matrix4x4& localToWorld) {
  Vector3 origin = localToWorld.MultiplyPoint3x4(Vector3::zero());
  Vector3 x = localToWorld.MultiplyVector(Vector3::right());
  Vector3 y = localToWorld.MultiplyVector(Vector3::up());
  return {{origin.x, origin.y}, {x.x, x.y}, {y.x, y.y}};
}

std::optional<Vector2> ScreenFrame::ToLocal(Vector2 screenPoint) const {
  // Solves screenPoint = origin + u * xAxis + v * yAxis for (u, v).
  float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  Vector2 d = screenPoint - origin;
  return Vector2{(d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det};
}

}  // namespace platform
