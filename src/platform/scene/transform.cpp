#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// `q * v`, leaving the turn out where q is the identity: with w exactly 1 (and zeros, of
// either sign, for x, y and z) the turn changes a finite vector only in the signs of its zeros,
// exactly as adding +0 does. Most levels of a tree are not rotated, and the turn is the costly
// part of a level.
Vector3 Turn(Quaternion q, Vector3 v) {
  if (q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && std::isfinite(v.x) &&
      std::isfinite(v.y) && std::isfinite(v.z)) {
    return v + Vector3::zero();
  }
  return q * v;
}

}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::AttachTo(Transform* parent) {
  parent_ = parent;
  parent->children_.push_back(this);
  DropWorldPose();
  changed_ = treeChanged_ = true;
  parent->MarkTreeChanged();
  if (watchedInTree_) {
    CountWatchedAbove(watchedInTree_);
    NotifyPoseWatchers();
  }
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  parent_->MarkTreeChanged();
  CountWatchedAbove(-watchedInTree_);
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
  LocalPoseChanged();
}

void Transform::AddPoseWatcher() {
  ++poseWatchers_;
  ++watchedInTree_;
  CountWatchedAbove(1);
}

void Transform::RemovePoseWatcher() {
  if (poseWatchers_ == 0) return;
  --poseWatchers_;
  --watchedInTree_;
  CountWatchedAbove(-1);
}

void Transform::CountWatchedAbove(int delta) {
  if (delta == 0) return;
  for (Transform* t = parent_; t; t = t->parent_) t->watchedInTree_ += delta;
}

void Transform::NotifyPoseWatchers() {
  if (poseWatchers_) {
    for (const auto& component : gameObject()->Components()) component->OnTransformMoved();
  }
  for (Transform* child : children_) {
    if (child->watchedInTree_) child->NotifyPoseWatchers();
  }
}

void Transform::DropWorldPose() {
  if (!rotationAndScaleCached_) return;  // nothing below holds a cache either
  rotationAndScaleCached_ = false;
  positionCached_ = false;
  for (Transform* child : children_) child->DropWorldPose();
}

void Transform::MarkTreeChanged() {
  for (Transform* t = this; t && !t->treeChanged_; t = t->parent_) t->treeChanged_ = true;
}

void Transform::ClearTreeChanged() {
  if (!treeChanged_) return;  // nothing below is marked either
  changed_ = treeChanged_ = false;
  for (Transform* child : children_) child->ClearTreeChanged();
}

void Transform::ComputeRotationAndScale() const {
  if (parent_) {
    parent_->CacheRotationAndScale();
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
  } else {
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  rotationAndScaleCached_ = true;
}

void Transform::CachePosition() const {
  CacheRotationAndScale();
  worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
  positionCached_ = true;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  DetachFromParent();
  if (parent) AttachTo(parent);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::one();
    SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                   parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f});
  }
  gameObject()->GetScene().RefreshActive(gameObject());
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->gameObject()->Name() == part) {
        next = child;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  MarkChanged();
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::SetPosition(Vector3 worldPosition) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(Quaternion worldRotation) {
  SetLocalRotationExactly(
      (parent_ ? Quaternion::Inverse(parent_->Rotation()) * worldRotation : worldRotation)
          .Normalized());
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 dir = worldPoint - Position();
  if (dir.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
  SetPosition(Position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, bool relativeToSelf) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  if (relativeToSelf) {
    SetLocalRotationExactly((localRotation_ * r).Normalized());
  } else {
    SetRotation(r * Rotation());
  }
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  // Level by level up to the root (a loop: this runs for every cached position).
  Vector3 p = localPoint;
  for (const Transform* t = this; t; t = t->parent_) {
    p = Turn(t->localRotation_, Vector3::Scale(t->localScale_, p)) + t->localPosition_;
  }
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  return UndoLocalPose(parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint);
}

Vector3 Transform::UndoLocalPose(Vector3 parentPoint) const {
  Vector3 p = Turn(Quaternion::Inverse(localRotation_), parentPoint - localPosition_);
  // Dividing by one changes nothing, and divisions are the slow part of this.
  if (localScale_.x == 1.0f && localScale_.y == 1.0f && localScale_.z == 1.0f) return p;
  return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f,
          localScale_.y != 0 ? p.y / localScale_.y : 0.0f,
          localScale_.z != 0 ? p.z / localScale_.z : 0.0f};
}

}  // namespace platform
