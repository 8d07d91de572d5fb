/*
 * Runs the physics world once per fixed step and carries data both ways between it and the
 * components. Bodies, colliders and joints register through Add and Remove in lists that hold raw
 * pointers, so each must leave its list before it dies. While the world steps, its listener only
 * fills four event buffers. The components hear of those events after the new poses are written,
 * when each handle in an event is turned back into a component through the world's user pointers.
 */
#include "platform/physics/physics_system.h"

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace platform {

// The item stores its own position in the list, with a negative index meaning that it is in none.
// There is one index per item, so an item can be in only one tracked list at a time, and tracking
// it again does nothing.
template <class T>
void PhysicsSystem::Track(std::vector<T*>& list, T* item) {
  if (item->systemIndex_ >= 0) return;
  item->systemIndex_ = int(list.size());
  list.push_back(item);
}

// Removes in constant time by moving the last item into the gap, so list order is not kept.
// Removing B from [A, B, C, D] puts D in slot 1, sets D's index to 1 and leaves [A, D, C]. An item
// that is not tracked is ignored.
template <class T>
void PhysicsSystem::Untrack(std::vector<T*>& list, T* item) {
  if (item->systemIndex_ < 0) return;
  T* last = list.back();
  list[size_t(item->systemIndex_)] = last;
  last->systemIndex_ = item->systemIndex_;
  list.pop_back();
  // This has to come last: when the item is itself the last one, the lines above write its old
  // index back to it.
  item->systemIndex_ = -1;
}

namespace {

// The components that hear a collider's events: those of its object, then those of its body's
// object when that is another one. Objects that are inactive or going are left out.
void CollectReceivers(const Collider& collider, const Rigidbody* body,
                      std::vector<Ref<Component>>& out) {
  out.clear();
  auto add = [&out](const GameObject* object) {
    if (!object->ActiveInHierarchy() || object->IsDestroying()) return;
    // Refs are stored because a callback may destroy a component further down the list; CallSide
    // looks each one up again just before its call.
    for (const auto& component : object->Components()) out.emplace_back(component.get());
  };
  add(collider.gameObject());
  if (body && body->gameObject() != collider.gameObject()) add(body->gameObject());
}

// Repeats the checks made while collecting, since an earlier callback of the same event may have
// destroyed this component or switched its object off.
bool Receives(const Component* component) {
  return component && !component->IsDestroying() && component->gameObject()->ActiveInHierarchy();
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine&) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
  return Engine::Current().GetSystem<PhysicsSystem>();
}

PhysicsSystem* PhysicsSystem::Find() {
  return Engine::Exists() ? Engine::Current().FindSystem<PhysicsSystem>() : nullptr;
}

PhysicsWorld& PhysicsSystem::World() {
  if (!world_) {
    const PhysicsConfig& config = PhysicsSettings::Active();
    world_ = std::make_unique<PhysicsWorld>(config.matrix);
    world_->SetGravity(config.gravity);
    // The listener only records. It runs inside the world's step, before the new poses have
    // reached the transforms, so calling components from here would show them old positions.
    world_->SetListener({
        .contactEnter = [this](const ContactEvent& e) { contactEnters_.push_back(e); },
        .contactExit = [this](const ContactEvent& e) { contactExits_.push_back(e); },
        .triggerEnter = [this](const TriggerEvent& e) { triggerEnters_.push_back(e); },
        .triggerExit = [this](const TriggerEvent& e) { triggerExits_.push_back(e); },
    });
  }
  return *world_;
}

void PhysicsSystem::ApplyConfig(const PhysicsConfig& config) {
  if (!world_) return;  // made from the active settings when first needed
  world_->SetGravity(config.gravity);
  world_->SetCollisionMatrix(config.matrix);
}

void PhysicsSystem::Add(Rigidbody* body) {
  Track(bodies_, body);
}
void PhysicsSystem::Remove(Rigidbody* body) {
  Untrack(bodies_, body);
}
// May be called again when body_ has changed: each branch first undoes what the other set up, so a
// collider is either pushed every step or watching its transform, never both.
void PhysicsSystem::Add(Collider* collider) {
  if (collider->body_) {
    StopWatching(collider);
    Track(colliders_, collider);
  } else {
    Untrack(colliders_, collider);
    // The flag pairs each AddPoseWatcher with one RemovePoseWatcher, however often the collider is
    // added.
    if (!collider->watchingPose_) {
      collider->transform()->AddPoseWatcher();
      collider->watchingPose_ = true;
    }
  }
}
void PhysicsSystem::Remove(Collider* collider) {
  Untrack(colliders_, collider);
  StopWatching(collider);
}
void PhysicsSystem::Forget(Collider* collider) {
  Untrack(colliders_, collider);
  collider->watchingPose_ = false;
  // SyncTransforms follows these raw pointers, so a dropped collider must not stay queued. The
  // flag spares the linear search when it is not in the queue.
  if (collider->moveQueued_) std::erase(movedStatics_, collider);
  collider->moveQueued_ = false;
}
// The watcher is removed before Forget, because Forget clears the flag that tells whether there is
// one.
void PhysicsSystem::StopWatching(Collider* collider) {
  if (collider->watchingPose_) collider->transform()->RemovePoseWatcher();
  Forget(collider);
}
// The flag keeps a collider in the queue at most once: one that moves three times before the next
// sync is pushed once.
void PhysicsSystem::QueueMoved(Collider* collider) {
  if (collider->moveQueued_) return;
  collider->moveQueued_ = true;
  movedStatics_.push_back(collider);
}
void PhysicsSystem::Add(Joint* joint) {
  Track(joints_, joint);
  // The joint is not connected here but at the start of the next step, by MakePendingJoints.
  jointsDirty_ = true;
}
void PhysicsSystem::Remove(Joint* joint) {
  Untrack(joints_, joint);
}

// Calls Connect on every tracked joint, not just on new ones, so Connect must cope with a joint
// that is already made.
void PhysicsSystem::MakePendingJoints() {
  if (!jointsDirty_) return;
  jointsDirty_ = false;
  for (Joint* joint : joints_) joint->Connect();
}

void PhysicsSystem::SyncTransforms() {
  PhysicsWorld& world = World();
  for (Rigidbody* body : bodies_) body->PushTransform(world);
  for (Collider* collider : colliders_) collider->PushTransform(world);
  for (Collider* collider : movedStatics_) {
    // Without this reset QueueMoved would ignore all later moves of the collider.
    collider->moveQueued_ = false;
    collider->PushTransform(world);
  }
  movedStatics_.clear();
}

void PhysicsSystem::WriteBack() {
  PhysicsWorld& world = World();
  for (Rigidbody* body : bodies_) body->PullTransform(world);
}

// Joints are made before the step so that they already act in it, and events go out after
// WriteBack so that callbacks read the poses the step produced.
void PhysicsSystem::OnFixedStep(float step) {
  PhysicsWorld& world = World();
  MakePendingJoints();
  SyncTransforms();
  world.Step(step);
  WriteBack();
  DeliverEvents();
}

// An event can outlast its collider, as when an exit callback destroys one that a later enter
// names. The handle is therefore checked before its user pointer is read. Needs world_, which
// exists whenever there are events to deliver.
Collider* PhysicsSystem::LiveCollider(ColliderHandle handle) const {
  if (!world_->IsValid(handle)) return nullptr;
  return static_cast<Collider*>(world_->ColliderUserPointer(handle));
}

// A collider without a body carries a none handle, which gives null here, so callers must accept a
// null body.
Rigidbody* PhysicsSystem::LiveBody(BodyHandle handle) const {
  if (handle.IsNone() || !world_->IsValid(handle)) return nullptr;
  return static_cast<Rigidbody*>(world_->BodyUserPointer(handle));
}

void PhysicsSystem::DeliverEvents() {
  if (contactEnters_.empty() && contactExits_.empty() && triggerEnters_.empty() &&
      triggerExits_.empty()) {
    return;
  }
  // Callbacks cannot step the world, so no event arrives while these are delivered.
  std::vector<ContactEvent> contactExits = std::move(contactExits_);
  std::vector<TriggerEvent> triggerExits = std::move(triggerExits_);
  std::vector<ContactEvent> contactEnters = std::move(contactEnters_);
  std::vector<TriggerEvent> triggerEnters = std::move(triggerEnters_);
  for (const ContactEvent& e : contactExits) DeliverContact(e, false);
  for (const TriggerEvent& e : triggerExits) DeliverTrigger(e, false);
  for (const ContactEvent& e : contactEnters) DeliverContact(e, true);
  for (const TriggerEvent& e : triggerEnters) DeliverTrigger(e, true);
  // Keep the buffers' memory for the next step.
  contactExits.clear();
  // The assignment replaces whatever the member holds, which is right only as long as nothing is
  // recorded during delivery.
  contactExits_ = std::move(contactExits);
  triggerExits.clear();
  triggerExits_ = std::move(triggerExits);
  contactEnters.clear();
  contactEnters_ = std::move(contactEnters);
  triggerEnters.clear();
  triggerEnters_ = std::move(triggerEnters);
}

namespace {

// The colliders and bodies an event names, checked again before every call.
struct EventParties {
  Ref<Collider> colliderA, colliderB;
  Ref<Rigidbody> bodyA, bodyB;
  // Tells a side that had no body from one whose body has gone since, as the ref is null in both
  // cases. For a static floor this is false, and Alive ignores its body.
  bool hadBodyA, hadBodyB;

  bool Alive() const {
    return colliderA && colliderB && (!hadBodyA || bodyA) && (!hadBodyB || bodyB);
  }
};

// Calls the receivers on one side of an event and returns whether all its parties are still there.
// The caller must stop on false, since the references it would use for the other side may be
// dangling.
template <class Call>
bool CallSide(const EventParties& parties, const Collider& self, const Rigidbody* selfBody,
              std::vector<Ref<Component>>& receivers, Call&& call) {
  CollectReceivers(self, selfBody, receivers);
  for (const Ref<Component>& ref : receivers) {
    // Checked before each call because the arguments bound into `call` refer to the colliders and
    // bodies directly.
    if (!parties.Alive()) return false;
    Component* component = ref.Get();
    if (Receives(component)) call(*component);
  }
  // The last callback may have destroyed a party after the check in the loop.
  return parties.Alive();
}

}  // namespace

void PhysicsSystem::DeliverContact(const ContactEvent& e, bool enter) {
  Collider* a = LiveCollider(e.colliderA);
  Collider* b = LiveCollider(e.colliderB);
  if (!a || !b) return;
  Rigidbody* bodyA = LiveBody(e.bodyA);
  Rigidbody* bodyB = LiveBody(e.bodyB);
  const EventParties parties{a, b, bodyA, bodyB, bodyA != nullptr, bodyB != nullptr};

  // Seen from A: the other is B, coming at A with vB - vA; the normals already point at A.
  Collision toA{
      .collider = b, .rigidbody = bodyB, .relativeVelocity = -e.relativeVelocity, .contacts = {}};
  // The event's velocity is vA - vB. With A moving at (3, 0, 0) and B at (1, 0, 0) it is (2, 0,
  // 0), so B is told (2, 0, 0) and A is told (-2, 0, 0).
  Collision toB{
      .collider = a, .rigidbody = bodyA, .relativeVelocity = e.relativeVelocity, .contacts = {}};
  for (int i = 0; i < e.pointCount; ++i) {
    ContactPoint point = e.points[size_t(i)];
    toA.contacts.push_back(point);
    // A's copy is already stored, so only B's is turned: a normal of (0, 1, 0) for A becomes (0,
    // -1, 0) for B.
    point.normal = -point.normal;
    toB.contacts.push_back(point);
  }
  // The inner lambda holds the collision by reference, so toA and toB must live until both
  // CallSide calls return.
  auto send = [enter](const Collision& collision) {
    return [enter, &collision](Component& c) {
      if (enter) {
        c.OnCollisionEnter(collision);
      } else {
        c.OnCollisionExit(collision);
      }
    };
  };
  if (!CallSide(parties, *a, bodyA, receivers_, send(toA))) return;
  CallSide(parties, *b, bodyB, receivers_, send(toB));
}

void PhysicsSystem::DeliverTrigger(const TriggerEvent& e, bool enter) {
  Collider* trigger = LiveCollider(e.trigger);
  Collider* other = LiveCollider(e.other);
  if (!trigger || !other) return;
  Rigidbody* triggerBody = LiveBody(e.triggerBody);
  Rigidbody* otherBody = LiveBody(e.otherBody);
  const EventParties parties{
      trigger, other, triggerBody, otherBody, triggerBody != nullptr, otherBody != nullptr};
  auto send = [enter](Collider& seen) {
    return [enter, &seen](Component& c) {
      if (enter) {
        c.OnTriggerEnter(seen);
      } else {
        c.OnTriggerExit(seen);
      }
    };
  };
  // Each side is handed the other's collider: the trigger's components get `other`, then the
  // components of `other` get the trigger. The second round is skipped if the first destroyed a
  // party.
  if (!CallSide(parties, *trigger, triggerBody, receivers_, send(*other))) return;
  CallSide(parties, *other, otherBody, receivers_, send(*trigger));
}

}  // namespace platform
