#include "platform/physics/rigidbody.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

bool SamePose(Vector3 p, Quaternion q, Vector3 p2, Quaternion q2) {
  return p.x == p2.x && p.y == p2.y && p.z == p2.z && q.x == q2.x && q.y == q2.y && q.z == q2.z &&
         q.w == q2.w;
}

}  // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      linearDamping_(other.linearDamping_),
      angularDamping_(other.angularDamping_),
      freezeRotation_(other.freezeRotation_),
      sleepAllowed_(other.sleepAllowed_),
      centerOfMass_(other.centerOfMass_) {}

Rigidbody::~Rigidbody() {
  DestroyBody();
}

void Rigidbody::OnEnable() {
  CreateBody();
}

void Rigidbody::OnDisable() {
  DestroyBody();
}

void Rigidbody::OnDestroy() {
  DestroyBody();
}

void Rigidbody::CreateBody() {
  if (!body_.IsNone()) return;
  PhysicsSystem& system = PhysicsSystem::Get();
  PhysicsWorld& world = system.World();
  Transform* t = transform();
  body_ = world.CreateBody({.type = isKinematic_ ? BodyType::Kinematic : BodyType::Dynamic,
                            .mass = mass_,
                            .position = t->Position(),
                            .rotation = t->Rotation(),
                            .linearVelocity = pendingVelocity_,
                            .angularVelocity = pendingAngularVelocity_,
                            .useGravity = useGravity_,
                            .linearDamping = linearDamping_,
                            .angularDamping = angularDamping_,
                            .sleepAllowed = sleepAllowed_,
                            .freezeRotation = freezeRotation_,
                            .userPointer = this});
  pendingVelocity_ = {};
  pendingAngularVelocity_ = {};
  RememberTransform();
  system.Add(this);
  // Colliders below that were static or on an outer body now belong to this one.
  for (Collider* collider : gameObject()->GetComponentsInChildren<Collider>()) {
    collider->Reattach();
  }
  if (centerOfMass_) world.SetCenterOfMass(body_, *centerOfMass_);
  system.JointsChanged();
}

void Rigidbody::DestroyBody() {
  if (body_.IsNone()) return;
  PhysicsSystem* system = PhysicsSystem::Find();
  if (!system) {
    body_ = {};
    return;
  }
  PhysicsWorld& world = system->World();
  std::vector<Collider*> attached;
  for (ColliderHandle handle : world.BodyColliders(body_)) {
    attached.push_back(static_cast<Collider*>(world.ColliderUserPointer(handle)));
  }
  world.DestroyBody(body_);
  body_ = {};
  movePosition_.reset();
  moveRotation_.reset();
  system->Remove(this);
  system->JointsChanged();
  // The colliders went with the body; those still active fall back to an outer body or static.
  for (Collider* collider : attached) collider->BodyLost();
}

void Rigidbody::RememberTransform() {
  const Transform* t = transform();
  syncedPosition_ = t->Position();
  syncedRotation_ = t->Rotation();
}

void Rigidbody::PushTransform(PhysicsWorld& world) {
  Transform* t = transform();
  const Vector3 position = t->Position();
  const Quaternion rotation = t->Rotation();
  const bool moved = !SamePose(position, rotation, syncedPosition_, syncedRotation_);
  if (isKinematic_) {
    if (movePosition_ || moveRotation_) {
      world.SetKinematicTarget(body_, movePosition_.value_or(position),
                               moveRotation_.value_or(rotation));
    } else if (moved) {
      world.SetKinematicTarget(body_, position, rotation);
      syncedPosition_ = position;
      syncedRotation_ = rotation;
    }
  } else if (moved) {
    world.SetPose(body_, position, rotation);
    syncedPosition_ = position;
    syncedRotation_ = rotation;
  }
}

void Rigidbody::PullTransform(PhysicsWorld& world) {
  if (isKinematic_) {
    if (!movePosition_ && !moveRotation_) return;
    movePosition_.reset();
    moveRotation_.reset();
  }
  Vector3 position;
  Quaternion rotation;
  if (!world.AwakePose(body_, position, rotation)) return;
  transform()->SetPositionAndRotation(position, rotation);
  RememberTransform();
}

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  if (!body_.IsNone()) PhysicsSystem::Get().World().SetMass(body_, mass);
}

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (body_.IsNone()) return;
  PhysicsSystem::Get().World().SetKinematic(body_, kinematic);
  movePosition_.reset();
  moveRotation_.reset();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (!body_.IsNone()) PhysicsSystem::Get().World().SetUseGravity(body_, useGravity);
}

void Rigidbody::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  if (!body_.IsNone()) PhysicsSystem::Get().World().SetDamping(body_, damping, angularDamping_);
}

void Rigidbody::SetAngularDamping(float damping) {
  angularDamping_ = damping;
  if (!body_.IsNone()) PhysicsSystem::Get().World().SetDamping(body_, linearDamping_, damping);
}

void Rigidbody::SetFreezeRotation(RotationLock lock) {
  freezeRotation_ = lock;
  if (!body_.IsNone()) PhysicsSystem::Get().World().SetFreezeRotation(body_, lock);
}

void Rigidbody::SetSleepAllowed(bool allowed) {
  sleepAllowed_ = allowed;
  if (!body_.IsNone()) PhysicsSystem::Get().World().SetSleepAllowed(body_, allowed);
}

Vector3 Rigidbody::Velocity() const {
  return body_.IsNone() ? pendingVelocity_ : PhysicsSystem::Get().World().LinearVelocity(body_);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (body_.IsNone()) {
    pendingVelocity_ = velocity;
  } else {
    PhysicsSystem::Get().World().SetLinearVelocity(body_, velocity);
  }
}

Vector3 Rigidbody::AngularVelocity() const {
  return body_.IsNone() ? pendingAngularVelocity_
                        : PhysicsSystem::Get().World().AngularVelocity(body_);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (body_.IsNone()) {
    pendingAngularVelocity_ = velocity;
  } else {
    PhysicsSystem::Get().World().SetAngularVelocity(body_, velocity);
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!body_.IsNone()) PhysicsSystem::Get().World().AddForce(body_, force, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  if (!body_.IsNone()) {
    PhysicsSystem::Get().World().AddForceAtPosition(body_, force, worldPoint, mode);
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!body_.IsNone()) PhysicsSystem::Get().World().AddTorque(body_, torque, mode);
}

Vector3 Rigidbody::CenterOfMass() const {
  if (body_.IsNone()) return centerOfMass_.value_or(Vector3());
  return PhysicsSystem::Get().World().CenterOfMass(body_);
}

void Rigidbody::SetCenterOfMass(Vector3 localCenter) {
  centerOfMass_ = localCenter;
  if (!body_.IsNone()) PhysicsSystem::Get().World().SetCenterOfMass(body_, localCenter);
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMass_.reset();
  if (!body_.IsNone()) PhysicsSystem::Get().World().ResetCenterOfMass(body_);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
  if (body_.IsNone()) return transform()->TransformPoint(centerOfMass_.value_or(Vector3()));
  return PhysicsSystem::Get().World().WorldCenterOfMass(body_);
}

Vector3 Rigidbody::Position() const {
  return body_.IsNone() ? transform()->Position() : PhysicsSystem::Get().World().Position(body_);
}

Quaternion Rigidbody::Rotation() const {
  return body_.IsNone() ? transform()->Rotation() : PhysicsSystem::Get().World().Rotation(body_);
}

void Rigidbody::MovePosition(Vector3 position) {
  if (!body_.IsNone() && isKinematic_) {
    movePosition_ = position;
    return;
  }
  transform()->SetPosition(position);
  if (body_.IsNone()) return;
  PhysicsSystem::Get().World().SetPosition(body_, position);
  RememberTransform();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (!body_.IsNone() && isKinematic_) {
    moveRotation_ = rotation;
    return;
  }
  transform()->SetRotation(rotation);
  if (body_.IsNone()) return;
  PhysicsSystem::Get().World().SetRotation(body_, rotation);
  RememberTransform();
}

bool Rigidbody::IsSleeping() const {
  return !body_.IsNone() && PhysicsSystem::Get().World().IsSleeping(body_);
}

void Rigidbody::WakeUp() {
  if (!body_.IsNone()) PhysicsSystem::Get().World().WakeUp(body_);
}

}  // namespace platform
