#pragma once

#include <optional>

#include "platform/assets/field_builder.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_field_codecs.h"
#include "platform/physics_world/physics_descs.h"
#include "platform/physics_world/physics_handles.h"
#include "platform/scene/component.h"

namespace platform {

class PhysicsSystem;
class PhysicsWorld;

// A rigid body on its object, in the engine's physics world. The colliders on this object and
// on its descendants (down to the next object with a rigid body of its own) make its shape, like
// a compound.
//
// The body exists while the component is active and enabled; it is made at the object's pose
// with the settings below. Each fixed step, before the simulation, a kinematic body is moved to
// its transform (pushing what it meets); a dynamic body whose transform a script changed is
// teleported there (velocity kept). After the step every awake dynamic body writes its pose to
// its transform.
//
// Settings may change at any time; without a body (inactive object) they are kept for when it
// is made, and forces and impulses are ignored.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);
  bool IsKinematic() const { return isKinematic_; }
  // Switching keeps the velocity (a kinematic body's is the one of its last motion).
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // Fractions of the velocity lost per second, each in [0, 1].
  float LinearDamping() const { return linearDamping_; }
  float AngularDamping() const { return angularDamping_; }
  void SetLinearDamping(float damping);
  void SetAngularDamping(float damping);
  // World axes the body may not turn about.
  RotationLock FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(RotationLock lock);
  void SetFreezeRotation(bool frozen) { SetFreezeRotation(RotationLock{frozen, frozen, frozen}); }
  // A resting dynamic body may fall asleep (it stops simulating until touched or woken).
  bool SleepAllowed() const { return sleepAllowed_; }
  void SetSleepAllowed(bool allowed);

  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(Vector3 velocity);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // Relative to the object's origin, in its frame. By default the volume-weighted centre of the
  // solid colliders; a set centre stays until ResetCenterOfMass.
  Vector3 CenterOfMass() const;
  void SetCenterOfMass(Vector3 localCenter);
  void ResetCenterOfMass();
  Vector3 WorldCenterOfMass() const;

  // The body's pose in the physics world (its transform's until it has a body).
  Vector3 Position() const;
  Quaternion Rotation() const;
  // A kinematic body moves there during the next step (its transform follows after the step);
  // other bodies are placed there at once.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  bool IsSleeping() const;
  void WakeUp();

  // The body in the engine's physics world; none while the component is inactive.
  BodyHandle Handle() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("mass", &Rigidbody::mass_, FieldRange::Between(0, 1e9));
    f.Field("isKinematic", &Rigidbody::isKinematic_);
    f.Field("useGravity", &Rigidbody::useGravity_);
    f.Field("linearDamping", &Rigidbody::linearDamping_);
    f.Field("angularDamping", &Rigidbody::angularDamping_);
    f.Field("freezeRotation", &Rigidbody::freezeRotation_);
    f.Field("sleepAllowed", &Rigidbody::sleepAllowed_);
    f.Field("centerOfMass", &Rigidbody::centerOfMass_);
  }

 private:
  friend class PhysicsSystem;

  void CreateBody();
  void DestroyBody();
  // Before a step: pushes a transform change (or a pending move) to the body.
  void PushTransform(PhysicsWorld& world);
  // After a step: the body's pose to the transform.
  void PullTransform(PhysicsWorld& world);
  void RememberTransform();

  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float linearDamping_ = 0.0f;
  float angularDamping_ = 0.05f;
  RotationLock freezeRotation_{};
  bool sleepAllowed_ = true;
  std::optional<Vector3> centerOfMass_;
  // Velocities set while there is no body, given to it when it is made.
  Vector3 pendingVelocity_{};
  Vector3 pendingAngularVelocity_{};

  BodyHandle body_{};
  // The transform's world pose as last synchronised with the body.
  Vector3 syncedPosition_{};
  Quaternion syncedRotation_{};
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
  int systemIndex_ = -1;
};

}  // namespace platform
