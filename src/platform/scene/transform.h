#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace platform {

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// Every game object has exactly one, created with it. Children are ordered; the last child
// draws on top in the UI.
//
// The world rotation, scale and position are cached once read, computed as they would be from
// the local poses up the chain, and dropped for the whole subtree when a local pose or the
// parent changes (a setter given the value already held changes nothing).
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  Transform* Parent() const { return parent_; }
  // Reparents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& Children() const { return children_; }
  // Direct child with that name, or nullptr. A path "a/b" searches level by level.
  Transform* Find(std::string_view path) const;
  Transform* Root();
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    LocalPoseChanged();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { SetLocalRotationExactly(q.Normalized()); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    LocalPoseChanged();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotationExactly(Quaternion::Euler(e)); }

  Vector3 Position() const {
    if (!parent_) return localPosition_;
    if (!positionCached_) CachePosition();
    return worldPosition_;
  }
  void SetPosition(Vector3 worldPosition);
  Quaternion Rotation() const {
    if (!parent_) return localRotation_;
    CacheRotationAndScale();
    return worldRotation_;
  }
  void SetRotation(Quaternion worldRotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  // World scale as the product of the local scales (ignores skew from rotated parents).
  Vector3 LossyScale() const {
    if (!parent_) return localScale_;
    CacheRotationAndScale();
    return lossyScale_;
  }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 Forward() const { return Rotation() * Vector3::forward(); }
  Vector3 Up() const { return Rotation() * Vector3::up(); }
  Vector3 Right() const { return Rotation() * Vector3::right(); }
  void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
    LookAt(target.Position(), worldUp);
  }
  void Translate(Vector3 delta, bool relativeToSelf = true);
  void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);

  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
  Vector3 InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
  }

  // Change marks, for a consumer of a whole tree (the UI layout) to go only where something
  // changed since it last went through. Changed: this transform's local pose, parent or
  // sibling place, or its object's components, changed. TreeChanged: this one or one below it
  // changed (or lost a child). New transforms start changed.
  bool Changed() const { return changed_; }
  bool TreeChanged() const { return treeChanged_; }
  // Clears the marks of this transform and of every one below it.
  void ClearTreeChanged();

  // Pose watching, for a component that keeps a copy of its object's world pose (a static
  // collider) and would otherwise compare it every step: while a transform has watchers, the
  // components of its object hear OnTransformMoved whenever its world pose or scale may have
  // changed (its own local pose or parent changed, or an ancestor's).
  void AddPoseWatcher();
  void RemovePoseWatcher();

 private:
  friend class GameObject;
  friend class Scene;
  // Becomes the last child of `parent` (which must be set), keeping the local pose.
  void AttachTo(Transform* parent);
  void DetachFromParent();
  // Bit for bit the same (so that -0 and 0 differ, as they may downstream).
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
  void SetLocalRotationExactly(Quaternion q) {
    if (SameBits(q, localRotation_)) return;
    localRotation_ = q;
    LocalPoseChanged();
  }
  // A local pose or the parent changed: the cached world poses below are stale.
  void LocalPoseChanged() {
    if (rotationAndScaleCached_) DropWorldPose();
    MarkChanged();
    if (watchedInTree_) NotifyPoseWatchers();
  }
  void NotifyPoseWatchers();
  // Adds `delta` to the watched counts of the ancestors.
  void CountWatchedAbove(int delta);
  void DropWorldPose();
  void MarkChanged() {
    changed_ = true;
    if (!treeChanged_) MarkTreeChanged();
  }
  void MarkTreeChanged();
  void CacheRotationAndScale() const {
    if (!rotationAndScaleCached_) ComputeRotationAndScale();
  }
  void ComputeRotationAndScale() const;
  void CachePosition() const;
  // A point in the parent's space in this transform's local space.
  Vector3 UndoLocalPose(Vector3 parentPoint) const;

  // The flags first, next to the local pose and the parent, which every setter touches too.
  // A transform with rotation and scale cached has them cached on every ancestor too, so
  // dropping a subtree's cache stops at transforms that hold none; a cached position implies a
  // cached rotation and scale. A transform marked TreeChanged has marked ancestors; a Changed
  // one is TreeChanged.
  mutable bool rotationAndScaleCached_ = false;
  mutable bool positionCached_ = false;
  bool changed_ = true;
  bool treeChanged_ = true;
  int poseWatchers_ = 0;   // on this transform
  int watchedInTree_ = 0;  // the pose watchers on this transform and below it
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // The cached world pose.
  mutable Quaternion worldRotation_;
  mutable Vector3 lossyScale_;
  mutable Vector3 worldPosition_;
};

}  // namespace platform
