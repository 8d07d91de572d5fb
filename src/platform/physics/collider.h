#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics_world/bounds.h"
#include "platform/physics_world/physics_descs.h"
#include "platform/physics_world/physics_handles.h"
#include "platform/scene/component.h"

namespace platform {

class PhysicsSystem;
class PhysicsWorld;
class Rigidbody;

// A collision shape on its object, in the engine's physics world. It belongs to the nearest
// Rigidbody on its object or an ancestor (AttachedRigidbody) and moves with it; without one it
// is static (a script moving its transform moves it at the next step). Its layer is its
// object's layer; the object's scale scales the shape.
//
// A trigger lets everything pass and reports OnTriggerEnter / OnTriggerExit instead of
// contacts. Disabling the collider (or its object) produces the exit events at the next step;
// destroying it produces none.
class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  // Surface: contacts combine both sides as the average. A body has one surface for all its
  // colliders: its first collider's.
  void SetFriction(float friction);
  void SetBounciness(float bounciness);

  // The rigid body this collider belongs to, or null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // The world-space box around the collider, from its transform and shape.
  platform::Bounds Bounds() const;
  // The collider in the engine's physics world; none while it was never active.
  ColliderHandle Handle() const { return handle_; }

  // The shape in the object's own frame, before its scale.
  virtual ColliderShape LocalShape() const = 0;

  // The collider takes its object's new layer.
  void OnLayerChanged() override;
  // A static collider's object moved: it is pushed to the world at the next sync.
  void OnTransformMoved() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("isTrigger", &Collider::isTrigger_);
    f.Field("friction", &Collider::friction_);
    f.Field("bounciness", &Collider::bounciness_);
  }

 protected:
  // Subclasses call this when their geometry changed.
  void ApplyShape();

 private:
  friend class PhysicsSystem;
  friend class Rigidbody;

  // (Re)makes the physics collider on the nearest body (or static), enabled as the component.
  void Build();
  // The body was destroyed with this collider's physics side; rebuilds it when still active.
  void BodyLost();
  // A body appeared on this object or above: rebuilds the collider when that is now its nearest.
  void Reattach();
  // Where the collider sits: relative to its body's origin (or in the world when static), and
  // the object's world scale.
  struct Frame {
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1, 1, 1};
  };
  // The shape scaled by the object's scale.
  ColliderShape ScaledShape(Vector3 scale) const;
  Frame CurrentFrame() const;
  // Before a step: pushes a change of the object's pose or scale to the physics collider.
  void PushTransform(PhysicsWorld& world);

  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;

  ColliderHandle handle_{};
  Rigidbody* body_ = nullptr;  // what it was built on
  bool onBodyObject_ = false;  // on the body's own object: its frame never changes
  Frame synced_;               // as last given to the physics collider
  int systemIndex_ = -1;       // in the system's per-step list (colliders on a body)
  bool watchingPose_ = false;  // a static collider watching its transform
  bool moveQueued_ = false;    // in the system's list of moved static colliders
};

}  // namespace platform
