#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/events/event.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace platform {

class Transform;

// Where an object's local x and y axes land on screen: a local point (u, v) appears at
// origin + u * xAxis + v * yAxis (screen pixels), with the rotation and scale of the tree.
struct ScreenFrame {
  Vector2 origin;
  Vector2 xAxis;
  Vector2 yAxis;
  static ScreenFrame Of(const Transform& transform);
  // From a local-to-world matrix.
  static ScreenFrame FromMatrix(const Matrix4x4& localToWorld);
  // The matrix of a transform's local pose (position, rotation, scale within its parent).
  static Matrix4x4 LocalMatrix(const Transform& transform);
  // The local point that appears at the screen point; nothing when the frame is collapsed.
  std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
};

// The rectangle of a UI element, laid out in its parent's rectangle. It works alongside the
// object's Transform, which keeps the element's local rotation and scale (press and bounce
// animations), its sibling order (the last child draws on top) and the position of its pivot.
//
// Units: canvas units inside a canvas; a root canvas covers the screen and its scale factor
// turns canvas units into screen pixels. World space is the screen: world x, y of a UI object
// are screen pixels with the origin at the bottom-left corner and y up (z is ignored).
//
// Layout (per axis): the anchors are fractions of the parent's rectangle. The element's size
// is the parent's size times (anchorMax - anchorMin) plus sizeDelta; its pivot sits at
// anchoredPosition from the reference point, which lies between the two anchor points at the
// pivot's fraction. With equal anchors the element has size sizeDelta at a fixed point of the
// parent; with anchors 0 and 1 it stretches, sizeDelta being how much larger than the parent
// it is. An element whose parent has no RectTransform lays out in an empty rectangle at the
// parent's origin.
//
// The anchored position is kept through parent resizes and through SetParent without keeping
// the world pose (and Instantiate). When something else moves the Transform (a position tween,
// SetPosition, SetParent keeping the world pose), the anchored position follows from where the
// Transform was put. A new RectTransform (default: a 100 x 100 point at the parent's centre)
// and one loaded from data place the Transform from their anchored position, so UI objects in
// data are positioned by anchoredPosition, not by the object's position.
class RectTransform final : public Component {
 public:
  RectTransform() = default;

  // The object's RectTransform, added when it has none.
  static RectTransform* GetOrAdd(GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  // Sets sizeDelta so that the rectangle has that size along the axis (0 x, 1 y).
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in the element's own space: x, y is the bottom-left corner relative to the
  // pivot, in canvas units.
  platform::Rect Rect() const;
  // The four corners in world space (screen pixels): bottom-left, top-left, top-right,
  // bottom-right, with rotation and scale of the object tree applied.
  std::array<Vector3, 4> GetWorldCorners();
  // The rectangle's axis-aligned bounds on screen.
  platform::Rect ScreenRect();
  // True when the screen point lies inside the (possibly rotated) rectangle.
  bool ContainsScreenPoint(Vector2 screenPoint);
  // The screen point in this element's own space (relative to its pivot), or nothing when
  // the element is collapsed to zero size on screen.
  std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint);

  // The parent's rectangle in the parent's own space (empty when it has no RectTransform).
  platform::Rect ParentRect() const;
  // The point in the parent's space from which the anchored position is measured.
  Vector2 AnchorReferencePoint() const;

  // Places the pivot (Transform local position) from the anchored position, first taking over
  // a position given to the Transform by someone else, then does the same for every
  // descendant and reports size changes. The UI system runs it each frame over what changed
  // in every canvas (a whole canvas when its rectangle changed); the setters run it for their
  // own subtree.
  void Refresh();

  // Heard when the rectangle's size changes: at once for changes made through this
  // rectangle's setters, and at the next refresh for changes coming from a parent or the
  // screen. Copies of the component start without listeners.
  Event<> onSizeChanged;

  void Awake() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
  }

 private:
  friend class UISystem;

  platform::Rect RectIn(const platform::Rect& parentRect) const;
  Vector2 ReferencePointIn(const platform::Rect& parentRect) const;
  bool TransformMovedElsewhere() const;
  // Takes over a Transform position written by someone else, measured from `parentRect`.
  void AdoptTransformPosition(const platform::Rect& parentRect);
  // Takes over Transform positions set by someone else in the whole subtree, measured in the
  // layout as it is now (before a change to it).
  void AdoptSubtree(const platform::Rect& parentRect);
  static void AdoptChildren(Transform& parent, const platform::Rect& parentRect);
  void WritePivotPosition(const platform::Rect& parentRect);
  void RefreshIn(const platform::Rect& parentRect);
  static void RefreshChildren(Transform& parent, const platform::Rect& parentRect);
  // Refreshes what changed under `root` since its change marks were last cleared (see
  // Transform::Changed), and clears them: each changed transform with everything below it.
  // The rest is left as it is, which is what a refresh would leave it as.
  static void RefreshChanged(Transform& root);
  static void CollectChanged(Transform& node, std::vector<Ref<Transform>>& changed);
  // Brings the pivot positions of the ancestors and this element up to date.
  void RefreshChain();
  void CheckSize(Vector2 size);
  // Runs `change` on the layout values, keeping a position set on the Transform meanwhile.
  template <class F>
  void Change(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The Transform local position this component last wrote; a different one was set by
  // someone else.
  Vector2 writtenLocal_;
  bool hasWritten_ = false;
  Vector2 lastSize_;
  bool sizeKnown_ = false;
};

}  // namespace platform
