#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics_world/collision_matrix.h"
#include "platform/physics_world/physics_descs.h"
#include "platform/physics_world/physics_events.h"
#include "platform/physics_world/physics_handles.h"
#include "platform/physics_world/physics_queries.h"

namespace platform {

// A rigid-body world on Bullet: bodies, colliders (several per body), joints, layers with a
// collision matrix, contact and trigger events, ray and sphere casts.
//
// Stepping: Step(dt) runs exactly one simulation step of dt seconds, then delivers the contact and
// trigger events of that step to the listener: first every exit (contacts, then triggers), then
// every enter (contacts, then triggers), each list in a fixed order, so identical worlds fed
// identical calls produce identical states and events.
//
// Pairs: contacts are reported when at least one side is a dynamic body; trigger events when at
// least one side belongs to a body (dynamic or kinematic); two triggers never pair; colliders of
// the same body never pair; colliders on layers that the matrix separates never pair.
//
// Changes from inside a callback (create, destroy, enable, move, change layers) apply at once and
// are safe: delivery runs on the events collected after the step, and each event is checked again
// before its call, so an event whose collider or body was destroyed by an earlier callback is
// skipped. A destroyed collider (or the colliders of a destroyed body) never appears in a later
// event and produces no exit events; a collider that is disabled, moved away, switched to another
// layer or to trigger, while its partner lives, produces the exit at the next step.
//
// Handles are weak: calls with a destroyed handle change nothing, return defaults and log a
// warning.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(CollisionMatrix matrix = CollisionMatrix());
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- World -------------------------------------------------------------------------------
  Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);  // default (0, -9.81, 0)
  void SetCollisionMatrix(const CollisionMatrix& matrix);
  void SetLayersCollide(int layerA, int layerB, bool collide);
  // Constraint solver passes a step (default 5; at least 1).
  void SetSolverIterations(int iterations);
  void SetListener(PhysicsListener listener);
  // One simulation step of dt seconds (dt must be positive and finite), then event delivery.
  // Refused (with an error) when called from inside an event callback.
  void Step(float dt);

  // --- Bodies ------------------------------------------------------------------------------
  BodyHandle CreateBody(const BodyDesc& desc);
  // Destroys the body, its colliders and its joints.
  void DestroyBody(BodyHandle body);
  bool IsValid(BodyHandle body) const;
  int BodyCount() const;

  BodyType Type(BodyHandle body) const;
  Vector3 Position(BodyHandle body) const;
  Quaternion Rotation(BodyHandle body) const;
  // Teleports: the body is placed there with its velocity unchanged (kinematic bodies: at rest).
  void SetPosition(BodyHandle body, Vector3 position);
  void SetRotation(BodyHandle body, Quaternion rotation);
  void SetPose(BodyHandle body, Vector3 position, Quaternion rotation);
  // Position and Rotation in one look-up, for a body that is not asleep; false (and nothing
  // written) for a sleeping dynamic body or a destroyed handle.
  bool AwakePose(BodyHandle body, Vector3& position, Quaternion& rotation) const;
  // Kinematic bodies reach this pose during the next step, moving with the velocity that takes
  // (and carrying what rests on them). Other bodies are teleported.
  void SetKinematicTarget(BodyHandle body, Vector3 position, Quaternion rotation);

  // Velocities of the centre of mass; angular in radians per second. Setting a kinematic body's
  // velocity has no effect (its velocity comes from its motion).
  Vector3 LinearVelocity(BodyHandle body) const;
  void SetLinearVelocity(BodyHandle body, Vector3 velocity);
  Vector3 AngularVelocity(BodyHandle body) const;
  void SetAngularVelocity(BodyHandle body, Vector3 velocity);
  // Velocity of the body's material at a world point.
  Vector3 PointVelocity(BodyHandle body, Vector3 worldPoint) const;

  // Forces and accelerations act during the next step only; impulses and velocity changes act at
  // once. All of them wake the body; kinematic and static bodies ignore them.
  void AddForce(BodyHandle body, Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyHandle body, Vector3 force, Vector3 worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(BodyHandle body, Vector3 torque, ForceMode mode = ForceMode::Force);

  float Mass(BodyHandle body) const;
  void SetMass(BodyHandle body, float mass);
  // Centre of mass relative to the body's origin, in the body's frame. By default it is the
  // volume-weighted centre of the body's solid colliders; setting it fixes it until reset.
  Vector3 CenterOfMass(BodyHandle body) const;
  Vector3 WorldCenterOfMass(BodyHandle body) const;
  void SetCenterOfMass(BodyHandle body, Vector3 localCenter);
  void ResetCenterOfMass(BodyHandle body);

  bool UsesGravity(BodyHandle body) const;
  void SetUseGravity(BodyHandle body, bool useGravity);
  // Switches between kinematic and dynamic; the velocity carries over (for a kinematic body, the
  // one derived from its last motion). Static bodies cannot switch.
  bool IsKinematic(BodyHandle body) const;
  void SetKinematic(BodyHandle body, bool kinematic);
  RotationLock FrozenRotation(BodyHandle body) const;
  void SetFreezeRotation(BodyHandle body, RotationLock lock);
  void SetDamping(BodyHandle body, float linear, float angular);
  float LinearDamping(BodyHandle body) const;
  float AngularDamping(BodyHandle body) const;
  void SetBodyFriction(BodyHandle body, float friction);
  void SetBodyRestitution(BodyHandle body, float restitution);

  // A dynamic body slower than 0.1 m/s and 0.3 rad/s for 2 s sleeps (with everything touching
  // it): it stops simulating until touched, pushed or woken.
  void SetSleepAllowed(BodyHandle body, bool allowed);
  bool IsSleepAllowed(BodyHandle body) const;
  bool IsSleeping(BodyHandle body) const;  // dynamic bodies only
  void WakeUp(BodyHandle body);

  uint64_t BodyUserId(BodyHandle body) const;
  void* BodyUserPointer(BodyHandle body) const;
  void SetBodyUser(BodyHandle body, uint64_t userId, void* userPointer);
  // The body's colliders, in creation order.
  std::vector<ColliderHandle> BodyColliders(BodyHandle body) const;

  // --- Colliders ---------------------------------------------------------------------------
  ColliderHandle CreateCollider(const ColliderDesc& desc);
  void DestroyCollider(ColliderHandle collider);
  bool IsValid(ColliderHandle collider) const;
  int ColliderCount() const;

  BodyHandle ColliderBody(ColliderHandle collider) const;  // none for a static collider
  ColliderShape Shape(ColliderHandle collider) const;
  // Changes the geometry (type, centre, size) at run time.
  void SetShape(ColliderHandle collider, const ColliderShape& shape);
  void SetColliderCenter(ColliderHandle collider, Vector3 center);
  // The collider's frame: relative to its body, or in the world for a static collider.
  Vector3 ColliderPosition(ColliderHandle collider) const;
  Quaternion ColliderRotation(ColliderHandle collider) const;
  void SetColliderPose(ColliderHandle collider, Vector3 position, Quaternion rotation);
  bool IsEnabled(ColliderHandle collider) const;
  void SetEnabled(ColliderHandle collider, bool enabled);
  bool IsTrigger(ColliderHandle collider) const;
  void SetTrigger(ColliderHandle collider, bool isTrigger);
  int Layer(ColliderHandle collider) const;
  void SetLayer(ColliderHandle collider, int layer);
  void SetColliderFriction(ColliderHandle collider, float friction);
  void SetColliderRestitution(ColliderHandle collider, float restitution);

  uint64_t ColliderUserId(ColliderHandle collider) const;
  void* ColliderUserPointer(ColliderHandle collider) const;
  void SetColliderUser(ColliderHandle collider, uint64_t userId, void* userPointer);

  // --- Joints ------------------------------------------------------------------------------
  // Needs two different valid bodies; returns none (and reports why) otherwise.
  JointHandle CreateJoint(const JointDesc& desc);
  void DestroyJoint(JointHandle joint);
  bool IsValid(JointHandle joint) const;
  // Present hinge angle in degrees (0 for other joints).
  float HingeAngle(JointHandle joint) const;

  // --- Queries -----------------------------------------------------------------------------
  // The closest hit along the ray within maxDistance (clamped to 100000), or none. A zero
  // direction hits nothing.
  std::optional<WorldRaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                         const QueryFilter& filter = {}) const;
  // Every hit along the ray, nearest first.
  std::vector<WorldRaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                          const QueryFilter& filter = {}) const;
  // The first collider that a sphere moving along the ray touches; distance is how far its
  // centre travelled.
  std::optional<WorldRaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                            float maxDistance,
                                            const QueryFilter& filter = {}) const;

  // The Bullet side (bullet_world.h), named here so the implementation files can reach it.
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
