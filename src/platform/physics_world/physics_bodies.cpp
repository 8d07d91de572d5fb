// PhysicsWorld: creating, destroying and driving rigid bodies.

#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// Bodies slower than this (m/s, rad/s) for Bullet's deactivation time (2 s) fall asleep.
constexpr btScalar kSleepLinearSpeed = 0.1;
constexpr btScalar kSleepAngularSpeed = 0.3;

// Zero, negative, NaN and infinite masses all become 1 with a warning, so callers can use the
// result without testing it. A mass of -2 gives 1, and 0.5 passes unchanged.
float CheckedMass(float mass, std::string_view operation) {
  if (std::isfinite(mass) && mass > 0.0f) return mass;
  Log::Warning("physics world: " + std::string(operation) + " got mass " + std::to_string(mass) +
               "; a dynamic body needs a positive mass, 1 used");
  return 1.0f;
}

// A finite value outside the range goes to the nearer end, so 1.5 gives 1 and -0.2 gives 0. NaN
// and both infinities give 0, which means that +infinity ends as no damping rather than full
// damping.
float CheckedFraction(float value, std::string_view what) {
  if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return value;
  float fixed = std::isfinite(value) ? std::fmin(std::fmax(value, 0.0f), 1.0f) : 0.0f;
  Log::Warning("physics world: " + std::string(what) + " " + std::to_string(value) +
               " is outside [0, 1]; " + std::to_string(fixed) + " used");
  return fixed;
}

// One bad component rejects the whole vector. The caller decides what that means: the setters
// return and leave the body as it was, while CreateBody carries on with zero.
bool CheckedVector(Vector3 v, std::string_view operation) {
  if (IsFinite(v)) return true;
  Log::Warning("physics world: " + std::string(operation) + " got a non-finite vector; ignored");
  return false;
}

// Gives 0 on a locked axis and 1 on a free one, for multiplying component by component. With only
// y locked the mask is (1, 0, 1), which turns a spin of (2, 3, 4) into (2, 0, 4). Bullet keeps
// angular velocity in world space, so the locked axes are the world's, not the body's.
btVector3 AngularMask(const RotationLock& lock) {
  return btVector3(lock.x ? 0 : 1, lock.y ? 0 : 1, lock.z ? 0 : 1);
}

}  // namespace

// The Bullet body starts with zero mass and a shared empty shape. The requested type and mass go
// only into the slot, so the slot must be filled before RebuildBody runs at the end. Bad input is
// replaced with a default instead of failing the call, so a valid handle comes back either way.
BodyHandle PhysicsWorld::CreateBody(const BodyDesc& desc) {
  Impl& w = *impl_;
  const uint32_t slot = w.bodies.Acquire();
  BodySlot& body = w.bodies[slot];
  body.type = desc.type;
  // Kinematic and static bodies keep a mass for a later switch to dynamic.
  body.mass = desc.type == BodyType::Dynamic ? CheckedMass(desc.mass, "CreateBody") : desc.mass;
  // Only a dynamic body's mass went through CheckedMass. A static or kinematic body described with
  // mass 0 gets 1 here without a warning, so a later SetKinematic(false) finds a positive mass.
  if (!(std::isfinite(body.mass) && body.mass > 0.0f)) body.mass = 1.0f;
  body.useGravity = desc.useGravity;
  body.sleepAllowed = desc.sleepAllowed;
  body.freezeRotation = desc.freezeRotation;
  body.userId = desc.userId;
  body.userPointer = desc.userPointer;

  // There is no motion state (the null argument), so poses are read and written directly on the
  // body's world transform.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &w.emptyShape);
  info.m_linearDamping = CheckedFraction(desc.linearDamping, "linear damping");
  info.m_angularDamping = CheckedFraction(desc.angularDamping, "angular damping");
  info.m_friction = desc.friction;
  info.m_restitution = desc.restitution;
  info.m_linearSleepingThreshold = kSleepLinearSpeed;
  info.m_angularSleepingThreshold = kSleepAngularSpeed;
  body.rigidBody = std::make_unique<btRigidBody>(info);
  btRigidBody& rb = *body.rigidBody;
  // No gyroscopic term: what spins here (limbs, fragments) spins briefly, where the term changes
  // nothing one sees, and it is a large part of an awake ragdoll's step.
  rb.setFlags(rb.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  // The index leads from a Bullet object back to its slot. Bodies and colliders number their slots
  // separately, so slot 3 can exist in both, and the second index tells which kind of object this
  // is.
  rb.setUserIndex(int(slot));
  rb.setUserIndex2(kBodyObject);

  // A non-finite position puts the body at the world origin instead of refusing to create it.
  Vector3 position =
      CheckedVector(desc.position, "CreateBody position") ? desc.position : Vector3();
  btTransform origin = ToBt(position, CheckedRotation(desc.rotation, "CreateBody"));
  rb.setWorldTransform(origin);
  // Bullet measures a kinematic body's motion from the interpolation transform. Left at identity,
  // it would make the first step look like a jump from the origin to the start pose.
  rb.setInterpolationWorldTransform(origin);
  // Start velocities count for dynamic bodies only. A non-finite one is skipped, which leaves the
  // zero velocity set by the Bullet constructor.
  if (desc.type == BodyType::Dynamic) {
    if (CheckedVector(desc.linearVelocity, "CreateBody velocity")) {
      rb.setLinearVelocity(ToBt(desc.linearVelocity));
    }
    if (CheckedVector(desc.angularVelocity, "CreateBody angular velocity")) {
      rb.setAngularVelocity(ToBt(desc.angularVelocity) * AngularMask(desc.freezeRotation));
    }
  }
  w.RebuildBody(slot);
  return w.BodyHandleOf(int(slot));
}

// The order matters. Joints go first because Bullet's constraints refer to the rigid bodies they
// connect, then the body leaves the world, then its colliders are freed, and the slot is released
// last because the earlier steps still look it up.
void PhysicsWorld::DestroyBody(BodyHandle handle) {
  Impl& w = *impl_;
  BodySlot* body = w.FindBody(handle, "DestroyBody");
  if (body == nullptr) return;
  // This is a copy, so the loop stays valid even if destroying a joint edits the body's own list.
  const std::vector<uint32_t> joints = body->joints;
  for (uint32_t joint : joints) w.DestroyJointSlot(joint);
  // Out of the world first: its shape still holds the shapes of the colliders freed below.
  btRigidBody* rb = w.bodies[handle.index].rigidBody.get();
  if (rb->isInWorld()) w.world.removeRigidBody(rb);
  // A copy is needed because DestroyColliderSlot erases each collider from the list being walked.
  const std::vector<uint32_t> colliders = w.bodies[handle.index].colliders;
  // Passing false skips the rebuild after each solid collider; the body is about to go, so
  // building its shape again would be wasted work.
  for (uint32_t collider : colliders) w.DestroyColliderSlot(collider, false);
  w.bodies.Release(handle.index);
}

// Asks the slot pool directly, with no operation name to report, so this is the way to test a
// handle that may be stale. The generation tells the handle's own body from a later one in the
// same slot.
bool PhysicsWorld::IsValid(BodyHandle body) const {
  return impl_->bodies.IsLive(body.index, body.generation);
}

int PhysicsWorld::BodyCount() const {
  return impl_->bodies.LiveCount();
}

// An unknown handle also reads as Static, so the result alone does not prove that the body exists.
BodyType PhysicsWorld::Type(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "Type");
  return body ? body->type : BodyType::Static;
}

// Bullet's transform sits at the centre of mass, while callers work with the body's origin. For an
// unrotated body with its centre of mass at (0, 1, 0) and Bullet's frame at (0, 5, 0), the
// position is (0, 4, 0).
Vector3 PhysicsWorld::Position(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "Position");
  return body ? FromBt(impl_->OriginTransform(*body).getOrigin()) : Vector3();
}

// The origin frame and Bullet's centre-of-mass frame differ only by a shift, so the rotation can
// be read without converting.
Quaternion PhysicsWorld::Rotation(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "Rotation");
  return body ? FromBt(body->rigidBody->getWorldTransform().getRotation()) : Quaternion();
}

// Returns false and leaves both outputs untouched for an unknown handle or a sleeping dynamic
// body, so a caller copying poses can keep its last one. Static and kinematic bodies report their
// pose whatever their activation state.
bool PhysicsWorld::AwakePose(BodyHandle handle, Vector3& position, Quaternion& rotation) const {
  const BodySlot* body = impl_->FindBody(handle, "AwakePose");
  if (body == nullptr) return false;
  const btRigidBody& rb = *body->rigidBody;
  if (body->type == BodyType::Dynamic && rb.getActivationState() == ISLAND_SLEEPING) return false;
  const btTransform& frame = rb.getWorldTransform();
  // The origin as OriginTransform places it, without composing the turn.
  position = FromBt(body->centerOfMass.isZero() ? frame.getOrigin() : frame(-body->centerOfMass));
  rotation = FromBt(frame.getRotation());
  return true;
}

// Keeps the present rotation and goes through SetPose, so it has the same side effects: a dynamic
// body wakes and a kinematic one loses its velocity.
void PhysicsWorld::SetPosition(BodyHandle handle, Vector3 position) {
  const BodySlot* body = impl_->FindBody(handle, "SetPosition");
  if (body) SetPose(handle, position, FromBt(body->rigidBody->getWorldTransform().getRotation()));
}

// Passes the present origin, not the centre of mass, so the body turns about its own origin and an
// off-centre centre of mass swings around it.
void PhysicsWorld::SetRotation(BodyHandle handle, Quaternion rotation) {
  const BodySlot* body = impl_->FindBody(handle, "SetRotation");
  if (body) SetPose(handle, FromBt(impl_->OriginTransform(*body).getOrigin()), rotation);
}

// Moves the body at once, without treating the jump as motion. A non-finite position cancels the
// whole call, while the rotation goes through CheckedRotation. A dynamic body keeps its velocity
// and is woken, so that it reacts to its new surroundings.
void PhysicsWorld::SetPose(BodyHandle handle, Vector3 position, Quaternion rotation) {
  BodySlot* body = impl_->FindBody(handle, "SetPose");
  if (body == nullptr || !CheckedVector(position, "SetPose")) return;
  impl_->PlaceBody(*body, ToBt(position, CheckedRotation(rotation, "SetPose")), false);
  btRigidBody& rb = *body->rigidBody;
  if (body->type == BodyType::Kinematic) {
    // Clears any velocity left from earlier SetKinematicTarget moves, which would otherwise still
    // act on bodies in contact.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  } else if (body->type == BodyType::Dynamic) {
    rb.activate(true);
  }
}

void PhysicsWorld::SetKinematicTarget(BodyHandle handle, Vector3 position, Quaternion rotation) {
  BodySlot* body = impl_->FindBody(handle, "SetKinematicTarget");
  if (body == nullptr) return;
  // Only a kinematic body has its velocity derived from a target. Static and dynamic ones are
  // simply placed there by SetPose.
  if (body->type != BodyType::Kinematic) {
    SetPose(handle, position, rotation);
    return;
  }
  // A kinematic body moved 0.1 m by a step of 0.02 s gets a velocity of 5 m/s, which contacts then
  // pass on to what it touches. SetPose gives no such velocity.
  if (!CheckedVector(position, "SetKinematicTarget")) return;
  // Bullet derives the velocity from the interpolation transform (the last step's pose) to this.
  impl_->PlaceBody(*body, ToBt(position, CheckedRotation(rotation, "SetKinematicTarget")), true);
}

Vector3 PhysicsWorld::LinearVelocity(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "LinearVelocity");
  return body ? FromBt(body->rigidBody->getLinearVelocity()) : Vector3();
}

void PhysicsWorld::SetLinearVelocity(BodyHandle handle, Vector3 velocity) {
  BodySlot* body = impl_->FindBody(handle, "SetLinearVelocity");
  // Static and kinematic bodies ignore the call without a warning.
  if (body == nullptr || body->type != BodyType::Dynamic) return;
  if (!CheckedVector(velocity, "SetLinearVelocity")) return;
  // A sleeping body ignores a new velocity: wake it first.
  body->rigidBody->activate(true);
  body->rigidBody->setLinearVelocity(ToBt(velocity));
}

Vector3 PhysicsWorld::AngularVelocity(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "AngularVelocity");
  return body ? FromBt(body->rigidBody->getAngularVelocity()) : Vector3();
}

void PhysicsWorld::SetAngularVelocity(BodyHandle handle, Vector3 velocity) {
  BodySlot* body = impl_->FindBody(handle, "SetAngularVelocity");
  if (body == nullptr || body->type != BodyType::Dynamic) return;
  if (!CheckedVector(velocity, "SetAngularVelocity")) return;
  body->rigidBody->activate(true);
  // Bullet's setter does not apply the angular factor, so the locked axes have to be masked here
  // or the body would spin about them.
  body->rigidBody->setAngularVelocity(ToBt(velocity) * AngularMask(body->freezeRotation));
}

// Adds the turning part, angular velocity cross arm, to the linear velocity, with the arm measured
// from the centre of mass. A spin of (0, 2, 0) and an arm of (1, 0, 0) add (0, 0, -2).
Vector3 PhysicsWorld::PointVelocity(BodyHandle handle, Vector3 worldPoint) const {
  const BodySlot* body = impl_->FindBody(handle, "PointVelocity");
  if (body == nullptr) return {};
  const btRigidBody& rb = *body->rigidBody;
  return FromBt(rb.getVelocityInLocalPoint(ToBt(worldPoint) - rb.getWorldTransform().getOrigin()));
}

// Force and Acceleration add up in Bullet until the next step and act over its duration, while
// Impulse and VelocityChange alter the velocity at once. Only dynamic bodies respond.
void PhysicsWorld::AddForce(BodyHandle handle, Vector3 force, ForceMode mode) {
  BodySlot* body = impl_->FindBody(handle, "AddForce");
  if (body == nullptr || body->type != BodyType::Dynamic || !CheckedVector(force, "AddForce")) {
    return;
  }
  btRigidBody& rb = *body->rigidBody;
  // Bullet does not integrate a sleeping body, so without waking it the push would have no effect.
  rb.activate(true);
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      rb.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's division by it, so the acceleration is the same
      // for light and heavy bodies.
      rb.applyCentralForce(f * body->mass);
      break;
    case ForceMode::Impulse:
      rb.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // For mass 4 and a change of 3 m/s the impulse is 12, which Bullet divides by 4 to give 3
      // m/s again.
      rb.applyCentralImpulse(f * body->mass);
      break;
  }
}

void PhysicsWorld::AddForceAtPosition(BodyHandle handle, Vector3 force, Vector3 worldPoint,
                                      ForceMode mode) {
  BodySlot* body = impl_->FindBody(handle, "AddForceAtPosition");
  if (body == nullptr || body->type != BodyType::Dynamic ||
      !CheckedVector(force, "AddForceAtPosition") ||
      !CheckedVector(worldPoint, "AddForceAtPosition")) {
    return;
  }
  btRigidBody& rb = *body->rigidBody;
  rb.activate(true);
  btVector3 f = ToBt(force);
  // Bullet expects the point relative to the centre of mass, which is the origin of its transform.
  // An arm of (1, 0, 0) with a force of (0, 10, 0) adds a torque of (0, 0, 10).
  btVector3 arm = ToBt(worldPoint) - rb.getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force:
      rb.applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      // The mass factor makes only the linear part independent of mass; how fast the body turns
      // still depends on its inertia.
      rb.applyForce(f * body->mass, arm);
      break;
    case ForceMode::Impulse:
      rb.applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      rb.applyImpulse(f * body->mass, arm);
      break;
  }
}

// The two mass-independent modes are first turned into a plain torque, after which only the timing
// differs between the modes.
void PhysicsWorld::AddTorque(BodyHandle handle, Vector3 torque, ForceMode mode) {
  BodySlot* body = impl_->FindBody(handle, "AddTorque");
  if (body == nullptr || body->type != BodyType::Dynamic || !CheckedVector(torque, "AddTorque")) {
    return;
  }
  btRigidBody& rb = *body->rigidBody;
  rb.activate(true);
  btVector3 t = ToBt(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Torque = world inertia * angular acceleration (or change), through the body frame.
    const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
    btVector3 inverse = rb.getInvInertiaDiagLocal();
    btVector3 local = basis.transpose() * t;
    // Dividing by the inverse inertia multiplies by the inertia: with an inverse of 0.5, an
    // acceleration of 3 becomes a torque of 6, which Bullet scales back to 3. An axis with zero
    // inverse inertia cannot be turned, so it gets 0 instead of a division by zero.
    for (int k = 0; k < 3; ++k) local[k] = inverse[k] > 0 ? local[k] / inverse[k] : 0;
    t = basis * local;
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    rb.applyTorque(t);
  } else {
    rb.applyTorqueImpulse(t);
  }
}

// Returns the mass kept in the slot, also for static and kinematic bodies, for which it has no
// effect until a switch to dynamic. Stored masses are positive, so 0 means an unknown handle.
float PhysicsWorld::Mass(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "Mass");
  return body ? body->mass : 0.0f;
}

// The value is checked and stored whatever the body's type, then handed on through RebuildBody;
// nothing here sets Bullet's mass directly.
void PhysicsWorld::SetMass(BodyHandle handle, float mass) {
  BodySlot* body = impl_->FindBody(handle, "SetMass");
  if (body == nullptr) return;
  body->mass = CheckedMass(mass, "SetMass");
  impl_->RebuildBody(handle.index);
}

// This is in the body's local space; WorldCenterOfMass gives the same point in the world, straight
// from Bullet's transform.
Vector3 PhysicsWorld::CenterOfMass(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "CenterOfMass");
  return body ? FromBt(body->centerOfMass) : Vector3();
}

Vector3 PhysicsWorld::WorldCenterOfMass(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "WorldCenterOfMass");
  return body ? FromBt(body->rigidBody->getWorldTransform().getOrigin()) : Vector3();
}

// Stores the request beside the centre of mass in force, which is left to RebuildBody. The flag is
// what marks the request as valid until ResetCenterOfMass clears it.
void PhysicsWorld::SetCenterOfMass(BodyHandle handle, Vector3 localCenter) {
  BodySlot* body = impl_->FindBody(handle, "SetCenterOfMass");
  if (body == nullptr || !CheckedVector(localCenter, "SetCenterOfMass")) return;
  body->explicitCenterOfMass = true;
  body->requestedCenterOfMass = ToBt(localCenter);
  impl_->RebuildBody(handle.index);
}

void PhysicsWorld::ResetCenterOfMass(BodyHandle handle) {
  BodySlot* body = impl_->FindBody(handle, "ResetCenterOfMass");
  if (body == nullptr) return;
  body->explicitCenterOfMass = false;
  impl_->RebuildBody(handle.index);
}

bool PhysicsWorld::UsesGravity(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "UsesGravity");
  return body && body->useGravity;
}

void PhysicsWorld::SetUseGravity(BodyHandle handle, bool useGravity) {
  BodySlot* body = impl_->FindBody(handle, "SetUseGravity");
  // An unchanged value returns early, which saves a rebuild.
  if (body == nullptr || body->useGravity == useGravity) return;
  body->useGravity = useGravity;
  impl_->RebuildBody(handle.index);
}

bool PhysicsWorld::IsKinematic(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "IsKinematic");
  return body && body->type == BodyType::Kinematic;
}

// Switches between kinematic and dynamic only. The mass kept in the slot serves again when the
// body becomes dynamic.
void PhysicsWorld::SetKinematic(BodyHandle handle, bool kinematic) {
  BodySlot* body = impl_->FindBody(handle, "SetKinematic");
  if (body == nullptr) return;
  if (body->type == BodyType::Static) {
    Log::Warning("physics world: SetKinematic on a static body; static bodies cannot switch");
    return;
  }
  BodyType type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
  if (body->type == type) return;
  body->type = type;
  impl_->RebuildBody(handle.index);
}

RotationLock PhysicsWorld::FrozenRotation(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "FrozenRotation");
  return body ? body->freezeRotation : RotationLock();
}

void PhysicsWorld::SetFreezeRotation(BodyHandle handle, RotationLock lock) {
  BodySlot* body = impl_->FindBody(handle, "SetFreezeRotation");
  if (body == nullptr) return;
  body->freezeRotation = lock;
  btRigidBody& rb = *body->rigidBody;
  rb.setAngularFactor(AngularMask(lock));
  // The angular factor scales only what later torques and impulses add. Spin already present on a
  // newly locked axis would go on, so it is removed here.
  if (body->type == BodyType::Dynamic)
    rb.setAngularVelocity(rb.getAngularVelocity() * AngularMask(lock));
}

void PhysicsWorld::SetDamping(BodyHandle handle, float linear, float angular) {
  BodySlot* body = impl_->FindBody(handle, "SetDamping");
  if (body == nullptr) return;
  body->rigidBody->setDamping(CheckedFraction(linear, "linear damping"),
                              CheckedFraction(angular, "angular damping"));
}

float PhysicsWorld::LinearDamping(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "LinearDamping");
  return body ? float(body->rigidBody->getLinearDamping()) : 0.0f;
}

float PhysicsWorld::AngularDamping(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "AngularDamping");
  return body ? float(body->rigidBody->getAngularDamping()) : 0.0f;
}

void PhysicsWorld::SetBodyFriction(BodyHandle handle, float friction) {
  BodySlot* body = impl_->FindBody(handle, "SetBodyFriction");
  if (body) body->rigidBody->setFriction(friction);
}

void PhysicsWorld::SetBodyRestitution(BodyHandle handle, float restitution) {
  BodySlot* body = impl_->FindBody(handle, "SetBodyRestitution");
  if (body) body->rigidBody->setRestitution(restitution);
}

void PhysicsWorld::SetSleepAllowed(BodyHandle handle, bool allowed) {
  BodySlot* body = impl_->FindBody(handle, "SetSleepAllowed");
  if (body == nullptr) return;
  // The wish is remembered for every type, but only a dynamic body's activation state is changed
  // below.
  body->sleepAllowed = allowed;
  if (body->type != BodyType::Dynamic) return;
  // The forced call is needed because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION.
  // Allowing sleep also wakes a body that is asleep.
  body->rigidBody->forceActivationState(allowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  // Restarts the rest timer, so the body must stay slow for the full deactivation time before it
  // sleeps.
  body->rigidBody->setDeactivationTime(0);
}

bool PhysicsWorld::IsSleepAllowed(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "IsSleepAllowed");
  return body && body->sleepAllowed;
}

// Static and kinematic bodies never count as sleeping here, whatever activation state Bullet holds
// for them.
bool PhysicsWorld::IsSleeping(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "IsSleeping");
  return body && body->type == BodyType::Dynamic &&
         body->rigidBody->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(BodyHandle handle) {
  BodySlot* body = impl_->FindBody(handle, "WakeUp");
  if (body && body->type == BodyType::Dynamic) body->rigidBody->activate(true);
}

// Returns 0 for an unknown handle, the same as for a body whose id is 0.
uint64_t PhysicsWorld::BodyUserId(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "BodyUserId");
  return body ? body->userId : 0;
}

void* PhysicsWorld::BodyUserPointer(BodyHandle handle) const {
  const BodySlot* body = impl_->FindBody(handle, "BodyUserPointer");
  return body ? body->userPointer : nullptr;
}

void PhysicsWorld::SetBodyUser(BodyHandle handle, uint64_t userId, void* userPointer) {
  BodySlot* body = impl_->FindBody(handle, "SetBodyUser");
  if (body == nullptr) return;
  body->userId = userId;
  body->userPointer = userPointer;
}

// Includes disabled colliders and triggers, not just those in the body's shape. The result is a
// separate list, so the caller may destroy colliders while walking it.
std::vector<ColliderHandle> PhysicsWorld::BodyColliders(BodyHandle handle) const {
  std::vector<ColliderHandle> result;
  const BodySlot* body = impl_->FindBody(handle, "BodyColliders");
  if (body == nullptr) return result;
  for (uint32_t slot : body->colliders) result.push_back(impl_->ColliderHandleOf(int(slot)));
  return result;
}

}  // namespace platform
