/*
 * Sets up the Bullet world, translates between handles, slots and Bullet objects, and runs the
 * simulation step with its events. Handles lead to slots through index and generation; Bullet
 * objects lead back through their user indices, the second telling a body from a collider. During
 * Step, Bullet calls PreTick, which records velocities and moves triggers before anything is
 * solved. Afterwards the triggers are synced again, the tracker fills a StepEvents, and Deliver
 * hands it to the listener. Changes to the collision matrix take effect by rebuilding what is
 * already in the world.
 */
#include "platform/physics_world/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/physics_world/bullet_world.h"
#include "platform/physics_world/capsule_box_collision.h"
#include "platform/physics_world/capsule_capsule_collision.h"

namespace platform {

namespace {

void Warn(std::string_view operation, const char* what) {
  Log::Warning("physics world: " + std::string(operation) + " on a " + what +
               " that does not exist (destroyed, or never created)");
}

}  // namespace

PhysicsWorld::Impl::Impl(CollisionMatrix matrix_) : matrix(matrix_) {
  InstallBulletHooks();
  world.setGravity(btVector3(0, btScalar(-9.81), 0));
  // Bullet asks this filter when a pair forms, not while it lasts, which is why a new collision
  // matrix needs RefreshFilters.
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  dispatcher.setNearCallback(&NarrowPhase);
  RegisterCapsuleBoxAlgorithm(dispatcher);
  RegisterCapsuleCapsuleAlgorithm(dispatcher);
  // Bullet refreshes the bounds of awake objects only; whatever moves a static or sleeping
  // object (placing a body, moving or reshaping a static collider) refreshes its bounds itself.
  world.setForceUpdateAllAabbs(false);
  // Five solver iterations instead of Bullet's ten: within Bullet's recommended range (4 to 20),
  // half the iterations' cost, and dead ragdolls come to rest (and sleep) more often.
  world.getSolverInfo().m_numIterations = 5;
  // The last argument asks for the call before each internal tick rather than after it. Passing
  // this makes it the world's user info, from which PreTick gets back to the Impl.
  world.setInternalTickCallback(&Impl::PreTick, this, true);
}

PhysicsWorld::Impl::~Impl() {
  // Bullet objects must leave the world before any of them is freed.
  for (uint32_t i = 0; i < joints.Capacity(); ++i) {
    // Constraints go first because they refer to the rigid bodies removed further down.
    if (joints[i].alive) world.removeConstraint(joints[i].constraint.get());
  }
  for (uint32_t i = 0; i < colliders.Capacity(); ++i) {
    ColliderSlot& collider = colliders[i];
    // A collider with no object of its own, or whose object has no broadphase proxy, has nothing
    // to take out here.
    if (!collider.alive || !collider.object || !collider.object->getBroadphaseHandle()) continue;
    if (collider.body < 0) {
      RemoveStaticProxy(*collider.object);
    } else {
      world.removeCollisionObject(collider.object.get());
    }
  }
  for (uint32_t i = 0; i < bodies.Capacity(); ++i) {
    if (bodies[i].alive && bodies[i].rigidBody->isInWorld()) {
      world.removeRigidBody(bodies[i].rigidBody.get());
    }
  }
}

// Null for a handle whose object is gone. An empty operation name makes the lookup silent;
// otherwise the warning names the caller.
BodySlot* PhysicsWorld::Impl::FindBody(BodyHandle handle, std::string_view operation) {
  BodySlot* body = bodies.Find(handle.index, handle.generation);
  if (body == nullptr && !operation.empty()) Warn(operation, "body");
  return body;
}

const BodySlot* PhysicsWorld::Impl::FindBody(BodyHandle handle, std::string_view operation) const {
  const BodySlot* body = bodies.Find(handle.index, handle.generation);
  if (body == nullptr && !operation.empty()) Warn(operation, "body");
  return body;
}

ColliderSlot* PhysicsWorld::Impl::FindCollider(ColliderHandle handle, std::string_view operation) {
  ColliderSlot* collider = colliders.Find(handle.index, handle.generation);
  if (collider == nullptr && !operation.empty()) Warn(operation, "collider");
  return collider;
}

const ColliderSlot* PhysicsWorld::Impl::FindCollider(ColliderHandle handle,
                                                     std::string_view operation) const {
  const ColliderSlot* collider = colliders.Find(handle.index, handle.generation);
  if (collider == nullptr && !operation.empty()) Warn(operation, "collider");
  return collider;
}

// Pairs the slot with its present generation, so the handle names whatever lives there now.
// Negative slots, used for "no body", become the none handle.
BodyHandle PhysicsWorld::Impl::BodyHandleOf(int slot) const {
  if (slot < 0) return {};
  return {uint32_t(slot), bodies[uint32_t(slot)].generation};
}

ColliderHandle PhysicsWorld::Impl::ColliderHandleOf(int slot) const {
  if (slot < 0) return {};
  return {uint32_t(slot), colliders[uint32_t(slot)].generation};
}

// Finds the collider behind a Bullet object. A collider's own object names its slot directly; a
// body is resolved through its shape, and if that is a compound, through the child that was hit.
// Returns -1 when no collider can be named.
int PhysicsWorld::Impl::ColliderSlotAt(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex2() == kColliderObject) return object->getUserIndex();
  if (object->getUserIndex2() != kBodyObject) return -1;
  const btCollisionShape* shape = object->getCollisionShape();
  // A body's only collider is its shape; the empty shape carries no world.
  if (!shape->isCompound())
    return shape->getUserPointer() == static_cast<const void*>(this) ? shape->getUserIndex() : -1;
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  // A compound needs a valid child index; the -1 of a hit without shape info ends here.
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return -1;
  return compound->getChildShape(childIndex)->getUserIndex();
}

// The body slot behind an object: the body itself, the body a collider is attached to, or -1 for a
// static collider or an unknown object.
int PhysicsWorld::Impl::OwnerBodySlot(const btCollisionObject* object) const {
  if (object->getUserIndex2() == kBodyObject) return object->getUserIndex();
  if (object->getUserIndex2() == kColliderObject) {
    return colliders[uint32_t(object->getUserIndex())].body;
  }
  return -1;
}

// Wakes the dynamic bodies the tracker lists as partners of this collider. A sleeping body would
// otherwise not react when the collider it rests on changes.
void PhysicsWorld::Impl::WakeTouching(uint32_t colliderSlot) {
  partnersScratch.clear();
  tracker.Partners(ColliderHandleOf(int(colliderSlot)), partnersScratch);
  for (ColliderHandle partner : partnersScratch) {
    const ColliderSlot* collider = colliders.Find(partner.index, partner.generation);
    // Partners may have been destroyed since they were recorded, and static ones have no body to
    // wake.
    if (collider == nullptr || collider->body < 0) continue;
    BodySlot& body = bodies[uint32_t(collider->body)];
    if (body.type == BodyType::Dynamic) body.rigidBody->activate(true);
  }
}

// Saves the motion before the solver changes it, so that events can report the speed of the
// impact. The centre of mass is needed to get the velocity at a point: a spin of 2 rad/s adds 1
// m/s at 0.5 m from the axis.
void PhysicsWorld::Impl::CaptureStepVelocities() {
  for (uint32_t i = 0; i < bodies.Capacity(); ++i) {
    BodySlot& body = bodies[i];
    if (!body.alive) continue;
    body.stepLinearVelocity = body.rigidBody->getLinearVelocity();
    body.stepAngularVelocity = body.rigidBody->getAngularVelocity();
    body.stepCenterOfMass = body.rigidBody->getWorldTransform().getOrigin();
  }
}

void PhysicsWorld::Impl::PreTick(btDynamicsWorld* dynamicsWorld, btScalar) {
  auto* self = static_cast<Impl*>(dynamicsWorld->getWorldUserInfo());
  ++self->stepCount;
  self->CaptureStepVelocities();
  // Kinematic bodies have just been moved to their targets: their triggers follow.
  self->SyncAllTriggers();
}

void PhysicsWorld::Impl::SyncAllTriggers() {
  for (uint32_t i = 0; i < bodies.Capacity(); ++i) {
    if (bodies[i].alive) SyncTriggers(bodies[i]);
  }
}

void PhysicsWorld::Impl::Deliver(const StepEvents& events) {
  // A callback may replace the listener or destroy what later events name.
  const PhysicsListener current = listener;
  // Makes Step refuse to run while callbacks are being called. The guard object clears the flag on
  // leaving, even if a callback throws.
  delivering = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{delivering};
  // Checked again right before each call, since an earlier callback may have destroyed one of the
  // two colliders; such an event is dropped silently.
  auto live = [this](ColliderHandle a, ColliderHandle b) {
    return colliders.IsLive(a.index, a.generation) && colliders.IsLive(b.index, b.generation);
  };
  // Exits go out before enters, so a listener counting overlaps that swap in one step goes from 1
  // to 0 to 1 and does not see 2.
  for (const ContactEvent& event : events.contactExits) {
    if (current.contactExit && live(event.colliderA, event.colliderB)) current.contactExit(event);
  }
  for (const TriggerEvent& event : events.triggerExits) {
    if (current.triggerExit && live(event.trigger, event.other)) current.triggerExit(event);
  }
  for (const ContactEvent& event : events.contactEnters) {
    if (current.contactEnter && live(event.colliderA, event.colliderB)) current.contactEnter(event);
  }
  for (const TriggerEvent& event : events.triggerEnters) {
    if (current.triggerEnter && live(event.trigger, event.other)) current.triggerEnter(event);
  }
}

// Pairs formed under the old matrix would persist, so bodies are rebuilt and colliders with their
// own object are detached and attached again, which makes the new filter apply.
void PhysicsWorld::Impl::RefreshFilters() {
  for (uint32_t i = 0; i < bodies.Capacity(); ++i) {
    if (bodies[i].alive) RebuildBody(i);
  }
  for (uint32_t i = 0; i < colliders.Capacity(); ++i) {
    if (colliders[i].alive && colliders[i].object) {
      DetachObject(i);
      AttachObject(i);
    }
  }
}

PhysicsWorld::PhysicsWorld(CollisionMatrix matrix) : impl_(std::make_unique<Impl>(matrix)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::Gravity() const {
  return FromBt(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
  impl_->world.setGravity(ToBt(gravity));
  // Bullet updates awake bodies only; sleeping ones must not wake with the old gravity.
  for (uint32_t i = 0; i < impl_->bodies.Capacity(); ++i) {
    const BodySlot& body = impl_->bodies[i];
    // Bullet stores gravity per body. Bodies with useGravity off are passed over, and setting the
    // value does not wake a sleeping one.
    if (body.alive && body.type == BodyType::Dynamic && body.useGravity) {
      body.rigidBody->setGravity(ToBt(gravity));
    }
  }
}

void PhysicsWorld::SetCollisionMatrix(const CollisionMatrix& matrix) {
  // Spares the costly rebuild when nothing changes.
  if (matrix == impl_->matrix) return;
  impl_->matrix = matrix;
  impl_->RefreshFilters();
}

// Goes through the full refresh whenever the matrix changes, so several changes are cheaper as one
// SetCollisionMatrix call.
void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
  CollisionMatrix matrix = impl_->matrix;
  matrix.SetCollides(layerA, layerB, collide);
  SetCollisionMatrix(matrix);
}

void PhysicsWorld::SetSolverIterations(int iterations) {
  // Zero or negative counts become 1.
  impl_->world.getSolverInfo().m_numIterations = std::max(iterations, 1);
}

void PhysicsWorld::SetListener(PhysicsListener listener) {
  // When called from a callback, this takes effect with the next delivery, as Deliver works on its
  // own copy.
  impl_->listener = std::move(listener);
}

void PhysicsWorld::Step(float dt) {
  Impl& w = *impl_;
  if (w.delivering) {
    Log::Error("physics world: Step called from inside an event callback; ignored");
    return;
  }
  // The negated comparison also catches NaN, which would fail a plain dt <= 0 test.
  if (!(dt > 0.0f) || !std::isfinite(dt)) {
    Log::Warning("physics world: Step needs a positive, finite time step, got " +
                 std::to_string(dt) + "; nothing simulated");
    return;
  }
  // maxSubSteps 0: exactly one internal step of dt.
  w.world.stepSimulation(dt, 0);
  w.SyncAllTriggers();  // for queries until the next step
  StepEvents events;
  w.tracker.Update(w, events);
  // The tracker has finished its update by now, so callbacks may create or destroy objects without
  // disturbing it.
  if (!events.Empty()) w.Deliver(events);
}

}  // namespace platform
