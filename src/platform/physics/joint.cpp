#include "platform/physics/joint.h"

#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

// The rotation whose x axis is `axis` and whose y axis is `secondary` made square to it.
Quaternion FrameRotation(Vector3 axis, Vector3 secondary) {
  Vector3 x = axis.SqrMagnitude() > 1e-12f ? axis.Normalized() : Vector3::right();
  Vector3 z = Vector3::Cross(x, secondary);
  if (z.SqrMagnitude() < 1e-12f) {
    // Secondary axis along the main one: any square axis will do.
    z = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::forward());
  }
  z = z.Normalized();
  return Quaternion::LookRotation(z, Vector3::Cross(z, x));
}

}  // namespace

Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      secondaryAxis_(other.secondaryAxis_),
      enableCollision_(other.enableCollision_) {}

Joint::~Joint() {
  Disconnect();
  if (PhysicsSystem* system = PhysicsSystem::Find()) system->Remove(this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  Reconnect();
}

void Joint::SetAnchor(Vector3 anchor) {
  anchor_ = anchor;
  Reconnect();
}

void Joint::SetAxis(Vector3 axis) {
  axis_ = axis;
  Reconnect();
}

void Joint::SetSecondaryAxis(Vector3 axis) {
  secondaryAxis_ = axis;
  Reconnect();
}

bool Joint::IsConnected() const {
  PhysicsSystem* system = PhysicsSystem::Find();
  return !handle_.IsNone() && system && system->World().IsValid(handle_);
}

void Joint::OnEnable() {
  PhysicsSystem::Get().Add(this);
  Connect();
}

void Joint::OnDisable() {
  Disconnect();
  if (PhysicsSystem* system = PhysicsSystem::Find()) system->Remove(this);
}

void Joint::OnDestroy() {
  OnDisable();
}

void Joint::Reconnect() {
  frameKept_ = false;
  if (!IsActiveAndEnabled()) return;
  Disconnect();
  Connect();
}

Rigidbody* Joint::OwnBody() const {
  for (const auto& component : gameObject()->Components()) {
    auto* body = dynamic_cast<Rigidbody*>(component.get());
    if (body && !body->IsDestroying()) return body;
  }
  return nullptr;
}

void Joint::Connect() {
  if (!IsActiveAndEnabled()) return;
  Rigidbody* own = OwnBody();
  Rigidbody* other = connectedBody_.Get();
  if (!own || own == other) {
    if (!reported_) {
      reported_ = true;
      Log::Warning("Joint on " + gameObject()->Name() +
                   (own ? ": the connected body is its own body; no joint made"
                        : ": the object has no Rigidbody; no joint made"));
    }
    return;
  }
  // Bodies that do not exist yet (inactive objects) are waited for.
  if (own->Handle().IsNone() || (other && other->Handle().IsNone())) return;
  PhysicsWorld& world = PhysicsSystem::Get().World();
  const BodyHandle b = own->Handle();
  if (IsConnected() && bodyB_ == b &&
      (other ? bodyA_ == other->Handle() : !worldAnchor_.IsNone())) {
    return;
  }
  Disconnect();

  JointDesc desc;
  desc.bodyB = b;
  desc.anchorB = Vector3::Scale(transform()->LossyScale(), anchor_);
  desc.frameB = FrameRotation(axis_, secondaryAxis_);
  if (!frameKept_) {
    // The connected side's frame where this side's is now.
    const Quaternion rotationB = world.Rotation(b);
    const Vector3 anchorInWorld = world.Position(b) + rotationB * desc.anchorB;
    const Quaternion frameInWorld = rotationB * desc.frameB;
    const Quaternion toA =
        other ? Quaternion::Inverse(world.Rotation(other->Handle())) : Quaternion();
    anchorA_ = toA * (anchorInWorld - (other ? world.Position(other->Handle()) : Vector3()));
    frameA_ = toA * frameInWorld;
    frameKept_ = true;
  }
  if (!other) worldAnchor_ = world.CreateBody({.type = BodyType::Static});
  desc.bodyA = other ? other->Handle() : worldAnchor_;
  desc.anchorA = anchorA_;
  desc.frameA = frameA_;
  desc.connectedBodiesCollide = enableCollision_;
  Describe(desc);
  handle_ = world.CreateJoint(desc);
  bodyA_ = desc.bodyA;
  bodyB_ = b;
}

void Joint::Disconnect() {
  PhysicsSystem* system = PhysicsSystem::Find();
  if (system && (!handle_.IsNone() || !worldAnchor_.IsNone())) {
    PhysicsWorld& world = system->World();
    if (!handle_.IsNone() && world.IsValid(handle_)) world.DestroyJoint(handle_);
    if (!worldAnchor_.IsNone() && world.IsValid(worldAnchor_)) world.DestroyBody(worldAnchor_);
  }
  handle_ = {};
  worldAnchor_ = {};
  bodyA_ = {};
  bodyB_ = {};
}

}  // namespace platform
