#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics_world/physics_descs.h"
#include "platform/physics_world/physics_handles.h"
#include "platform/scene/component.h"

namespace platform {

class PhysicsSystem;

// A joint between the Rigidbody on this object and `connectedBody` (another object's Rigidbody;
// none pins this body to a fixed point of the world). The joint frame sits at `anchor` on this
// object, its x axis along `axis` and its y axis towards `secondaryAxis` (both in this object's
// frame); the connected body's side of the frame is taken from the poses the two bodies have when
// the joint is made, so it holds them as they are then. The two bodies do not collide with each
// other unless `enableCollision`.
//
// The joint exists while the component is active and enabled and both bodies exist. When one of
// them is made anew (its object switched off and on) the joint is made again at the next fixed
// step with the frames it had; changing a setting remakes it from the bodies' present poses.
class Joint : public Component {
 public:
  Joint() = default;
  Joint(const Joint& other);
  ~Joint() override;

  Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  void SetAnchor(Vector3 anchor);
  Vector3 Axis() const { return axis_; }
  void SetAxis(Vector3 axis);
  void SetSecondaryAxis(Vector3 axis);

  // The joint in the engine's physics world; none while it is not made.
  JointHandle Handle() const { return handle_; }
  bool IsConnected() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("connectedBody", &Joint::connectedBody_);
    f.Field("anchor", &Joint::anchor_);
    f.Field("axis", &Joint::axis_);
    f.Field("secondaryAxis", &Joint::secondaryAxis_);
    f.Field("enableCollision", &Joint::enableCollision_);
  }

 protected:
  // The joint's kind and limits.
  virtual void Describe(JointDesc& desc) const = 0;
  // Remakes the joint with the present settings.
  void Reconnect();

 private:
  friend class PhysicsSystem;

  // Makes the joint when both bodies exist and it has none for them.
  void Connect();
  void Disconnect();
  Rigidbody* OwnBody() const;

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{};
  Vector3 axis_{1, 0, 0};
  Vector3 secondaryAxis_{0, 1, 0};
  bool enableCollision_ = false;

  JointHandle handle_{};
  // The frame on the connected side (in the world without a connected body), kept from the first
  // making until a setting changes.
  bool frameKept_ = false;
  Vector3 anchorA_{};
  Quaternion frameA_{};
  BodyHandle bodyA_{};        // the connected side it was made with
  BodyHandle bodyB_{};        // this object's body it was made with
  BodyHandle worldAnchor_{};  // the fixed body made when there is no connected body
  bool reported_ = false;     // a missing body was reported
  int systemIndex_ = -1;
};

}  // namespace platform
