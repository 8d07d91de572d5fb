// PhysicsWorld: creating, destroying and changing colliders.

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// Keeps each collider's shape, frame, layer and flags in a slot and presents it to Bullet in one
// of two ways. An enabled solid collider on a body becomes part of that body's shape, while an
// enabled trigger or bodiless collider gets a collision object of its own. Changes to shape, layer
// or flags are written to the slot and applied by RefreshCollider, which detaches the object,
// rebuilds the body if its solid shape is affected and attaches again. An old Bullet shape must
// outlive that rebuild, because the body's shape still points to it.
bool CheckedLayer(int layer, std::string_view operation) {
  if (layer >= 0 && layer < kLayerCount) return true;
  Log::Warning("physics world: " + std::string(operation) + " got layer " + std::to_string(layer) +
               ", outside 0.." + std::to_string(kLayerCount - 1));
  return false;
}

// For a collider on a body, this decides whether it belongs in the body's shape. Compare the
// answer before and after a change to know whether the body needs a rebuild.
bool IsSolid(const ColliderSlot& collider) {
  return collider.enabled && !collider.trigger;
}

}  // namespace

// Does nothing for a disabled collider or a solid one on a body, so callers can call it after any
// change. The settings are copied from the slot each time, which brings a reused object up to
// date.
void PhysicsWorld::Impl::AttachObject(uint32_t slot) {
  ColliderSlot& collider = colliders[slot];
  if (!collider.enabled || (collider.body >= 0 && !collider.trigger)) return;
  // The object is made on first need and kept through DetachObject, so switching a collider off
  // and on reuses it.
  if (!collider.object) {
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setUserIndex(int(slot));
    collider.object->setUserIndex2(kColliderObject);
  }
  btCollisionObject& object = *collider.object;
  object.setCollisionShape(collider.bulletShape.get());
  // Triggers on moving bodies are static to Bullet too, since their pose is set from the body and
  // not simulated. The no-response flag below lets contacts be found without pushing anything.
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (collider.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (collider.body < 0) {
    // Goes up whenever a bodiless collider is attached, detached or moved, so a remembered number
    // that differs means the static layout has changed.
    ++staticLayoutVersion;
    // Contacts with static boxes pass AdjustInternalFaceContact.
    if (!collider.trigger && collider.shape.type == ColliderShapeType::Box) {
      flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
  }
  object.setCollisionFlags(flags);
  object.setFriction(collider.friction);
  object.setRestitution(collider.restitution);
  // The shape's centre is an offset inside the collider's frame. With an unrotated frame at (5, 0,
  // 0) and a centre of (1, 0, 0) the object sits at (6, 0, 0).
  btTransform place = collider.frame * Translation(ToBt(collider.shape.center));
  // The frame is relative to the body's origin, not to the centre of mass that Bullet's transform
  // holds, hence OriginTransform.
  if (collider.body >= 0) place = OriginTransform(bodies[uint32_t(collider.body)]) * place;
  object.setWorldTransform(place);
  object.setInterpolationWorldTransform(place);
  // Static colliders rest like Bullet's static bodies, so sleeping bodies on them are skipped.
  object.forceActivationState(collider.body >= 0 ? ACTIVE_TAG : ISLAND_SLEEPING);
  const int group = int(LayerBit(collider.layer));
  const int mask = int(matrix.Row(collider.layer));
  // A trigger on a body goes into the world itself. The count of attached triggers is lowered
  // again in DetachObject, so the two must stay paired.
  if (collider.body >= 0) {
    world.addCollisionObject(&object, group, mask);
    ++bodies[uint32_t(collider.body)].attachedTriggers;
    return;
  }
  // A static collider is in the broadphase only (with the bounds the world would give it): the
  // world's per-step loops over its objects would only skip it.
  btVector3 min, max;
  object.getCollisionShape()->getAabb(place, min, max);
  broadphase.PlaceNextAtRest();
  object.setBroadphaseHandle(broadphase.createProxy(
      min, max, object.getCollisionShape()->getShapeType(), &object, group, mask, &dispatcher));
}

// Undoes the direct broadphase insertion of AttachObject. The pairs go first because they point to
// the proxy, and the cleared handle marks the collider as detached.
void PhysicsWorld::Impl::RemoveStaticProxy(btCollisionObject& object) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
  broadphase.destroyProxy(proxy, &dispatcher);
  object.setBroadphaseHandle(nullptr);
}

void PhysicsWorld::Impl::DetachObject(uint32_t slot) {
  ColliderSlot& collider = colliders[slot];
  // A set broadphase handle is the sign of being attached. Without one the call does nothing, so
  // it may be repeated, as SetShape does through RefreshCollider.
  if (collider.object && collider.object->getBroadphaseHandle()) {
    // This comes while the object is still in the broadphase, because its pairs disappear with the
    // removal.
    WakeTouching(slot);
    if (collider.body < 0) {
      RemoveStaticProxy(*collider.object);
      ++staticLayoutVersion;
    } else {
      world.removeCollisionObject(collider.object.get());
      --bodies[uint32_t(collider.body)].attachedTriggers;
    }
  }
}

// Applies a change of a collider's geometry, frame, layer or flags; `wasSolid` tells whether it
// was part of its body's shape before the change.
static void RefreshCollider(PhysicsWorld::Impl& w, uint32_t slot, bool wasSolid) {
  w.DetachObject(slot);
  const ColliderSlot& collider = w.colliders[slot];
  // Both states matter: a collider that stops being solid must leave the body's shape, and one
  // that becomes solid must enter it. A trigger that stays a trigger never needs the rebuild.
  if (collider.body >= 0 && (wasSolid || IsSolid(collider))) {
    w.RebuildBody(uint32_t(collider.body));
  }
  w.AttachObject(slot);
}

void PhysicsWorld::Impl::DestroyColliderSlot(uint32_t slot, bool rebuildBody) {
  ColliderSlot& collider = colliders[slot];
  // DetachObject wakes neighbours only for a collider with its own attached object, so a solid
  // collider on a body needs this separate call.
  WakeTouching(slot);
  DetachObject(slot);
  // The handle is built from the slot, so this has to happen before the slot is released.
  tracker.Forget(ColliderHandleOf(int(slot)));
  // The body and solidity are read now because the slot's contents are no longer valid after
  // Release.
  const int body = collider.body;
  const bool solid = IsSolid(collider);
  // The body's shape may still hold it: keep it alive until the body is rebuilt.
  std::unique_ptr<btCollisionShape> shape = std::move(collider.bulletShape);
  colliders.Release(slot);
  if (body >= 0) {
    std::erase(bodies[uint32_t(body)].colliders, slot);
    // A trigger or disabled collider was not in the body's shape, so its removal needs no rebuild.
    // DestroyBody passes false because the body goes too.
    if (solid && rebuildBody) RebuildBody(uint32_t(body));
  }
}

// The checks that can fail come before Acquire, so a refused call leaves no slot behind and
// returns an empty handle. Other bad input, such as a layer out of range, is replaced and the
// collider is still created.
ColliderHandle PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
  Impl& w = *impl_;
  int body = -1;
  // No body means a static collider, marked by -1. A handle that names a dead body is refused
  // instead of quietly producing a static one.
  if (!desc.body.IsNone()) {
    if (w.FindBody(desc.body, "CreateCollider") == nullptr) return {};
    body = int(desc.body.index);
  }
  if (!IsFinite(desc.position)) {
    Log::Warning("physics world: CreateCollider got a non-finite position; none created");
    return {};
  }
  const uint32_t slot = w.colliders.Acquire();
  ColliderSlot& collider = w.colliders[slot];
  collider.shape = SanitizedShape(desc.shape);
  collider.frame = ToBt(desc.position, CheckedRotation(desc.rotation, "CreateCollider"));
  collider.body = body;
  collider.layer = CheckedLayer(desc.layer, "CreateCollider") ? desc.layer : 0;
  collider.trigger = desc.isTrigger;
  collider.enabled = desc.enabled;
  collider.friction = desc.friction;
  collider.restitution = desc.restitution;
  collider.userId = desc.userId;
  collider.userPointer = desc.userPointer;
  collider.bulletShape = MakeBulletShape(collider.shape, &w, slot);
  // The body must list the collider before RefreshCollider, so that a rebuild finds it.
  if (body >= 0) w.bodies[uint32_t(body)].colliders.push_back(slot);
  // The new collider was not in any shape yet, hence false. A solid one on a body causes a
  // rebuild, while a trigger or static one gets its own object.
  RefreshCollider(w, slot, false);
  return w.ColliderHandleOf(int(slot));
}

void PhysicsWorld::DestroyCollider(ColliderHandle handle) {
  if (impl_->FindCollider(handle, "DestroyCollider"))
    impl_->DestroyColliderSlot(handle.index, true);
}

bool PhysicsWorld::IsValid(ColliderHandle collider) const {
  return impl_->colliders.IsLive(collider.index, collider.generation);
}

int PhysicsWorld::ColliderCount() const {
  return impl_->colliders.LiveCount();
}

BodyHandle PhysicsWorld::ColliderBody(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "ColliderBody");
  return collider ? impl_->BodyHandleOf(collider->body) : BodyHandle();
}

// Returns the sanitized shape, which can differ from the one passed in.
ColliderShape PhysicsWorld::Shape(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "Shape");
  return collider ? collider->shape : ColliderShape();
}

void PhysicsWorld::SetShape(ColliderHandle handle, const ColliderShape& shape) {
  Impl& w = *impl_;
  ColliderSlot* collider = w.FindCollider(handle, "SetShape");
  if (collider == nullptr) return;
  const bool wasSolid = IsSolid(*collider);
  // The object must leave the broadphase while the shape it points to is still in place.
  w.DetachObject(handle.index);
  collider->shape = SanitizedShape(shape);
  // The old shape stays alive until the body's shape no longer holds it.
  std::unique_ptr<btCollisionShape> old = std::move(collider->bulletShape);
  collider->bulletShape = MakeBulletShape(collider->shape, &w, handle.index);
  RefreshCollider(w, handle.index, wasSolid);
}

// Goes through SetShape, so even a small shift makes a new Bullet shape and, for a solid collider
// on a body, rebuilds the body.
void PhysicsWorld::SetColliderCenter(ColliderHandle handle, Vector3 center) {
  const ColliderSlot* collider = impl_->FindCollider(handle, "SetColliderCenter");
  if (collider == nullptr) return;
  ColliderShape shape = collider->shape;
  shape.center = center;
  SetShape(handle, shape);
}

// Relative to the body's origin for a collider on a body, and in world space for a static one. The
// shape's own centre is not included.
Vector3 PhysicsWorld::ColliderPosition(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "ColliderPosition");
  return collider ? FromBt(collider->frame.getOrigin()) : Vector3();
}

Quaternion PhysicsWorld::ColliderRotation(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "ColliderRotation");
  return collider ? FromBt(collider->frame.getRotation()) : Quaternion();
}

void PhysicsWorld::SetColliderPose(ColliderHandle handle, Vector3 position, Quaternion rotation) {
  Impl& w = *impl_;
  ColliderSlot* collider = w.FindCollider(handle, "SetColliderPose");
  if (collider == nullptr) return;
  if (!IsFinite(position)) {
    Log::Warning("physics world: SetColliderPose got a non-finite position; ignored");
    return;
  }
  collider->frame = ToBt(position, CheckedRotation(rotation, "SetColliderPose"));
  // A solid collider's pose is built into the body's shape, so the body is rebuilt. A trigger lies
  // outside that shape and needs only its object moved.
  if (collider->body >= 0 && IsSolid(*collider)) {
    w.RebuildBody(uint32_t(collider->body));
  } else if (collider->body >= 0) {
    w.SyncTriggers(w.bodies[uint32_t(collider->body)]);
  } else if (collider->object && collider->object->getBroadphaseHandle()) {
    // Wakes what touches the collider at its old place before it moves away, since sleeping bodies
    // would not notice the loss of support.
    w.WakeTouching(handle.index);
    ++w.staticLayoutVersion;
    btTransform place = collider->frame * Translation(ToBt(collider->shape.center));
    collider->object->setWorldTransform(place);
    collider->object->setInterpolationWorldTransform(place);
    // The object is not in the world's own list, so no step would refresh its broadphase bounds.
    w.world.updateSingleAabb(collider->object.get());
  }
}

bool PhysicsWorld::IsEnabled(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "IsEnabled");
  return collider && collider->enabled;
}

void PhysicsWorld::SetEnabled(ColliderHandle handle, bool enabled) {
  ColliderSlot* collider = impl_->FindCollider(handle, "SetEnabled");
  // Setting the present value returns early and spares the neighbours a wake-up and the body a
  // rebuild.
  if (collider == nullptr || collider->enabled == enabled) return;
  const bool wasSolid = IsSolid(*collider);
  collider->enabled = enabled;
  RefreshCollider(*impl_, handle.index, wasSolid);
}

bool PhysicsWorld::IsTrigger(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "IsTrigger");
  return collider && collider->trigger;
}

void PhysicsWorld::SetTrigger(ColliderHandle handle, bool isTrigger) {
  ColliderSlot* collider = impl_->FindCollider(handle, "SetTrigger");
  if (collider == nullptr || collider->trigger == isTrigger) return;
  // Must be read before the flag changes. When a solid collider on a body becomes a trigger, this
  // is true, so the rebuild drops it from the shape and AttachObject then gives it its own object.
  const bool wasSolid = IsSolid(*collider);
  collider->trigger = isTrigger;
  RefreshCollider(*impl_, handle.index, wasSolid);
}

int PhysicsWorld::Layer(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "Layer");
  return collider ? collider->layer : 0;
}

void PhysicsWorld::SetLayer(ColliderHandle handle, int layer) {
  ColliderSlot* collider = impl_->FindCollider(handle, "SetLayer");
  if (collider == nullptr || collider->layer == layer || !CheckedLayer(layer, "SetLayer")) return;
  collider->layer = layer;
  // Re-adding the object (or rebuilding the body) refreshes its broadphase proxy, so pairs that
  // the new layer forbids end.
  RefreshCollider(*impl_, handle.index, IsSolid(*collider));
}

void PhysicsWorld::SetColliderFriction(ColliderHandle handle, float friction) {
  ColliderSlot* collider = impl_->FindCollider(handle, "SetColliderFriction");
  if (collider == nullptr) return;
  collider->friction = friction;
  // A solid collider on a body may have no object, and then only the slot changes. A detached
  // object is updated as well, and AttachObject copies the slot's value again anyway.
  if (collider->object) collider->object->setFriction(friction);
}

void PhysicsWorld::SetColliderRestitution(ColliderHandle handle, float restitution) {
  ColliderSlot* collider = impl_->FindCollider(handle, "SetColliderRestitution");
  if (collider == nullptr) return;
  collider->restitution = restitution;
  if (collider->object) collider->object->setRestitution(restitution);
}

uint64_t PhysicsWorld::ColliderUserId(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "ColliderUserId");
  return collider ? collider->userId : 0;
}

void* PhysicsWorld::ColliderUserPointer(ColliderHandle handle) const {
  const ColliderSlot* collider = impl_->FindCollider(handle, "ColliderUserPointer");
  return collider ? collider->userPointer : nullptr;
}

void PhysicsWorld::SetColliderUser(ColliderHandle handle, uint64_t userId, void* userPointer) {
  ColliderSlot* collider = impl_->FindCollider(handle, "SetColliderUser");
  if (collider == nullptr) return;
  collider->userId = userId;
  collider->userPointer = userPointer;
}

}  // namespace platform
