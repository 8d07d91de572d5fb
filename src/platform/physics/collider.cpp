#include "platform/physics/collider.h"

#include <cmath>
#include <cstring>

#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Bit for bit: an unchanged transform reads exactly the same, and this is cheap enough to test
// every collider every step.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// World scale; a root object's is its local one (the common case, kept cheap for the per-step
// check).
Vector3 ScaleOf(const Transform* t) {
  return t->Parent() ? t->LossyScale() : t->LocalScale();
}

// The nearest rigid body with a body on `object` or an ancestor.
Rigidbody* NearestBody(const GameObject* object) {
  for (const Transform* t = object->transform(); t; t = t->Parent()) {
    for (const auto& component : t->gameObject()->Components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body && !body->Handle().IsNone() && !body->IsDestroying()) return body;
    }
  }
  return nullptr;
}

}  // namespace

Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

Collider::~Collider() {
  if (handle_.IsNone()) return;
  if (PhysicsSystem* system = PhysicsSystem::Find()) {
    if (system->World().IsValid(handle_)) system->World().DestroyCollider(handle_);
    system->Forget(this);
  }
}

void Collider::SetIsTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  if (!handle_.IsNone()) PhysicsSystem::Get().World().SetTrigger(handle_, isTrigger);
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  if (handle_.IsNone()) return;
  PhysicsWorld& world = PhysicsSystem::Get().World();
  world.SetColliderFriction(handle_, friction);
  if (body_) world.SetBodyFriction(body_->Handle(), friction);
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  if (handle_.IsNone()) return;
  PhysicsWorld& world = PhysicsSystem::Get().World();
  world.SetColliderRestitution(handle_, bounciness);
  if (body_) world.SetBodyRestitution(body_->Handle(), bounciness);
}

Rigidbody* Collider::AttachedRigidbody() const {
  return handle_.IsNone() ? NearestBody(gameObject()) : body_;
}

ColliderShape Collider::ScaledShape(Vector3 scale) const {
  ColliderShape shape = LocalShape();
  const Vector3 s = Abs(scale);
  shape.center = Vector3::Scale(shape.center, scale);
  switch (shape.type) {
    case ColliderShapeType::Box:
      shape.size = Vector3::Scale(shape.size, s);
      break;
    case ColliderShapeType::Sphere:
      shape.radius *= std::fmax(s.x, std::fmax(s.y, s.z));
      break;
    case ColliderShapeType::Capsule: {
      const int axis = int(shape.direction);
      shape.height *= s[axis];
      shape.radius *= std::fmax(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      break;
    }
  }
  return shape;
}

Collider::Frame Collider::CurrentFrame() const {
  const Transform* t = transform();
  Frame frame;
  frame.scale = ScaleOf(t);
  if (!body_) {
    frame.position = t->Parent() ? t->Position() : t->LocalPosition();
    frame.rotation = t->Parent() ? t->Rotation() : t->LocalRotation();
    return frame;
  }
  // Composed from the local poses up to the body's object, so an unchanged frame reads exactly
  // the same each step however the body moves.
  const Transform* bodyTransform = body_->transform();
  for (; t && t != bodyTransform; t = t->Parent()) {
    frame.position =
        t->LocalRotation() * Vector3::Scale(t->LocalScale(), frame.position) + t->LocalPosition();
    frame.rotation = t->LocalRotation() * frame.rotation;
  }
  frame.position = Vector3::Scale(ScaleOf(bodyTransform), frame.position);
  return frame;
}

void Collider::Build() {
  PhysicsSystem& system = PhysicsSystem::Get();
  PhysicsWorld& world = system.World();
  if (!handle_.IsNone() && world.IsValid(handle_)) world.DestroyCollider(handle_);
  body_ = NearestBody(gameObject());
  onBodyObject_ = body_ && body_->gameObject() == gameObject();
  synced_ = CurrentFrame();
  handle_ = world.CreateCollider({.shape = ScaledShape(synced_.scale),
                                  .body = body_ ? body_->Handle() : BodyHandle(),
                                  .position = synced_.position,
                                  .rotation = synced_.rotation,
                                  .layer = gameObject()->Layer(),
                                  .isTrigger = isTrigger_,
                                  .enabled = IsActiveAndEnabled(),
                                  .friction = friction_,
                                  .restitution = bounciness_,
                                  .userPointer = this});
  if (body_ && world.BodyColliders(body_->Handle()).front() == handle_) {
    world.SetBodyFriction(body_->Handle(), friction_);
    world.SetBodyRestitution(body_->Handle(), bounciness_);
  }
  // Each step checks the enabled colliders on a body for moves; static ones are told.
  if (IsActiveAndEnabled()) {
    system.Add(this);
  } else {
    system.Remove(this);
  }
}

void Collider::BodyLost() {
  handle_ = {};
  body_ = nullptr;
  if (PhysicsSystem* system = PhysicsSystem::Find()) system->Remove(this);
  if (IsActiveAndEnabled()) Build();
}

void Collider::Reattach() {
  if (!handle_.IsNone() && body_ != NearestBody(gameObject())) Build();
}

void Collider::OnEnable() {
  if (!handle_.IsNone() && body_ == NearestBody(gameObject())) {
    PhysicsSystem& system = PhysicsSystem::Get();
    system.World().SetEnabled(handle_, true);
    PushTransform(system.World());
    system.Add(this);
  } else {
    Build();
  }
}

void Collider::OnDisable() {
  if (handle_.IsNone()) return;
  PhysicsSystem& system = PhysicsSystem::Get();
  system.World().SetEnabled(handle_, false);
  system.Remove(this);
}

void Collider::OnDestroy() {
  if (handle_.IsNone()) return;
  PhysicsSystem& system = PhysicsSystem::Get();
  system.World().DestroyCollider(handle_);
  system.Remove(this);
  handle_ = {};
  body_ = nullptr;
}

void Collider::OnLayerChanged() {
  if (!handle_.IsNone()) PhysicsSystem::Get().World().SetLayer(handle_, gameObject()->Layer());
}

void Collider::OnTransformMoved() {
  if (!watchingPose_) return;
  if (PhysicsSystem* system = PhysicsSystem::Find()) system->QueueMoved(this);
}

void Collider::ApplyShape() {
  if (!handle_.IsNone()) PhysicsSystem::Get().World().SetShape(handle_, ScaledShape(synced_.scale));
}

void Collider::PushTransform(PhysicsWorld& world) {
  Frame now;
  if (onBodyObject_) {
    now = synced_;  // its frame on the body is the origin for good
    now.scale = ScaleOf(transform());
  } else {
    now = CurrentFrame();
  }
  if (Same(now, synced_)) return;
  if (!Same(now.position, synced_.position) || !Same(now.rotation, synced_.rotation)) {
    world.SetColliderPose(handle_, now.position, now.rotation);
  }
  if (!Same(now.scale, synced_.scale)) world.SetShape(handle_, ScaledShape(now.scale));
  synced_ = now;
}

platform::Bounds Collider::Bounds() const {
  const Transform* t = transform();
  const ColliderShape shape = ScaledShape(t->LossyScale());
  const Quaternion rotation = t->Rotation();
  platform::Bounds bounds;
  bounds.center = t->Position() + rotation * shape.center;
  switch (shape.type) {
    case ColliderShapeType::Box: {
      const Vector3 half = shape.size * 0.5f;
      for (int axis = 0; axis < 3; ++axis) {
        Vector3 unit;
        unit[axis] = 1.0f;
        bounds.extents += Abs(rotation * unit) * half[axis];
      }
      break;
    }
    case ColliderShapeType::Sphere:
      bounds.extents = Vector3::one() * shape.radius;
      break;
    case ColliderShapeType::Capsule: {
      Vector3 unit;
      unit[int(shape.direction)] = 1.0f;
      const float halfSegment = std::fmax(shape.height * 0.5f - shape.radius, 0.0f);
      bounds.extents = Abs(rotation * unit) * halfSegment + Vector3::one() * shape.radius;
      break;
    }
  }
  return bounds;
}

}  // namespace platform
