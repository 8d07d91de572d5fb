#pragma once

#include <memory>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/physics_world/physics_events.h"
#include "platform/physics_world/physics_world.h"
#include "platform/scene/object.h"

namespace platform {

class Collider;
class Component;
class Engine;
class Joint;
class Rigidbody;
struct PhysicsConfig;

// The engine's physics: owns the physics world (made on first use from the active
// PhysicsSettings) and keeps it and the scene in step. Each fixed step, after the components'
// FixedUpdate:
//   1. joints whose bodies appeared are made;
//   2. transform changes go to the world (kinematic targets, teleports, moved static colliders);
//   3. the world steps by the engine's fixed step length (Time::FixedDeltaTime, which slow
//      motion shrinks);
//   4. awake dynamic bodies write their poses to their transforms;
//   5. the step's contact and trigger events go to the components: exits first, then enters.
//
// Delivery: OnCollisionEnter/Exit and OnTriggerEnter/Exit go to every component of the
// collider's object and, when different, of its rigid body's object (disabled components too;
// not to objects that are inactive or being destroyed). Callbacks may create, destroy, enable or
// move anything: each event and each call is checked again first, and an event stops as soon as
// one of its colliders or bodies is gone.
class PhysicsSystem final : public EngineSystem {
 public:
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;

  // The system of the current engine, made on first use.
  static PhysicsSystem& Get();
  // The system of the current engine, or null when there is no engine or no system yet.
  static PhysicsSystem* Find();

  PhysicsWorld& World();
  // Pushes transform changes to the world now (each step does this first); queries made
  // between steps see the poses of the last step otherwise.
  void SyncTransforms();
  // Takes the gravity and collision matrix of `config` (PhysicsSettings::SetActive calls this).
  void ApplyConfig(const PhysicsConfig& config);

  void OnFixedStep(float step) override;

 private:
  friend class Collider;
  friend class Joint;
  friend class Rigidbody;

  template <class T>
  static void Track(std::vector<T*>& list, T* item);
  template <class T>
  static void Untrack(std::vector<T*>& list, T* item);
  // Components with a physics side, in the lists that each step walks (colliders while enabled).
  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);
  // An enabled collider on a body is checked every step; a static one watches its transform.
  void Add(Collider* collider);
  void Remove(Collider* collider);
  // Drops a collider being deleted from the lists, without touching its transform.
  void Forget(Collider* collider);
  void QueueMoved(Collider* collider);
  void StopWatching(Collider* collider);
  void Add(Joint* joint);
  void Remove(Joint* joint);
  // A body appeared or went: joints may need making again.
  void JointsChanged() { jointsDirty_ = true; }

  void MakePendingJoints();
  void WriteBack();
  void DeliverEvents();
  void DeliverContact(const ContactEvent& event, bool enter);
  void DeliverTrigger(const TriggerEvent& event, bool enter);
  Collider* LiveCollider(ColliderHandle handle) const;
  Rigidbody* LiveBody(BodyHandle handle) const;

  std::unique_ptr<PhysicsWorld> world_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> movedStatics_;  // static colliders whose transform moved
  std::vector<Joint*> joints_;
  bool jointsDirty_ = false;
  // Events of the current step, collected while the world steps and delivered after the
  // transforms are written.
  std::vector<ContactEvent> contactEnters_;
  std::vector<ContactEvent> contactExits_;
  std::vector<TriggerEvent> triggerEnters_;
  std::vector<TriggerEvent> triggerExits_;
  std::vector<Ref<Component>> receivers_;  // scratch of one delivery
};

}  // namespace platform
