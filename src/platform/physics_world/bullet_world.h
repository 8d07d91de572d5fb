#pragma once

// The Bullet side of PhysicsWorld, shared by its implementation files. Not for use outside
// src/platform/physics.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/physics_world/bullet_convert.h"
#include "platform/physics_world/contact_tracker.h"
#include "platform/physics_world/internal_faces.h"
#include "platform/physics_world/pair_filter.h"
#include "platform/physics_world/physics_world.h"
#include "platform/physics_world/slot_pool.h"
#include "platform/physics_world/static_broadphase.h"

namespace platform {

// What a Bullet collision object stands for (its user index 2); its user index is the slot.
enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

// An object's bounds at its pose in one step, worked out once for all its pairs.
struct StepBounds {
  uint32_t step = 0;
  btVector3 min{0, 0, 0};
  btVector3 max{0, 0, 0};
};

struct BodySlot {
  uint32_t generation = 0;
  bool alive = false;
  std::unique_ptr<btRigidBody> rigidBody;
  // The body's enabled solid colliders placed on its centre of mass, when there are several or
  // the only one is off the centre (or turned); otherwise none, and Bullet sees that collider's
  // shape (or an empty shape for a body without solid colliders).
  std::unique_ptr<btCompoundShape> compound;
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  // Centre of mass relative to the origin, in the body frame. Bullet's transform of the body is
  // the centre-of-mass frame: origin * Translation(centerOfMass).
  btVector3 centerOfMass{0, 0, 0};
  // Set by SetCenterOfMass; otherwise the centre follows the solid colliders.
  bool explicitCenterOfMass = false;
  btVector3 requestedCenterOfMass{0, 0, 0};
  bool useGravity = true;
  bool sleepAllowed = true;
  RotationLock freezeRotation;
  std::vector<uint32_t> colliders;  // slots, creation order
  std::vector<uint32_t> joints;     // slots
  // Captured before each step's solver, for the relative velocity of new contacts.
  btVector3 stepLinearVelocity{0, 0, 0};
  btVector3 stepAngularVelocity{0, 0, 0};
  btVector3 stepCenterOfMass{0, 0, 0};
  uint64_t userId = 0;
  void* userPointer = nullptr;
  StepBounds bounds;  // of its shape when that is a single collider's
  // Its triggers that are objects of their own in the world (SyncTriggers has nothing to place
  // without them).
  int attachedTriggers = 0;
};

struct ColliderSlot {
  uint32_t generation = 0;
  bool alive = false;
  ColliderShape shape;
  btTransform frame = btTransform::getIdentity();  // relative to the body origin, or the world
  int body = -1;                                   // body slot, -1 for a static collider
  int layer = 0;
  bool trigger = false;
  bool enabled = true;
  float friction = 0.6f;
  float restitution = 0.0f;
  std::unique_ptr<btCollisionShape> bulletShape;
  // An object of its own in the world: static colliders (in the broadphase only) and a body's
  // triggers, while enabled.
  // A body's enabled solid colliders are its shape (or its compound's children) instead.
  std::unique_ptr<btCollisionObject> object;
  uint64_t userId = 0;
  void* userPointer = nullptr;
  // A static box's abutting static boxes, as of the world's static layout version.
  std::vector<AbuttingBox> abutting;
  unsigned abuttingFaces = 0;  // union of their FaceBit masks
  uint32_t abuttingVersion = 0;
  StepBounds bounds;  // of its own object
};

struct JointSlot {
  uint32_t generation = 0;
  bool alive = false;
  JointDesc desc;
  uint32_t bodyA = 0;
  uint32_t bodyB = 0;
  std::unique_ptr<btTypedConstraint> constraint;
};

// Bullet's dynamics world without its continuous-collision pass: no body here has a CCD motion
// threshold, and the pass would predict the motion of every awake body each step to find none.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// Bullet's collision set-up with smaller pools for contact manifolds and pair algorithms. Its
// default of 4,096 each is about 4 MB, zeroed when a world is made (half a headless start's page
// faults); the game's levels touch a few hundred pairs at once, and pairs beyond a pool are
// allocated one by one.
inline btDefaultCollisionConstructionInfo CollisionPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

struct PhysicsWorld::Impl {
  explicit Impl(CollisionMatrix matrix);
  ~Impl();

  CollisionMatrix matrix;
  btDefaultCollisionConfiguration configuration{CollisionPools()};
  btCollisionDispatcher dispatcher{&configuration};
  StaticBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btEmptyShape emptyShape;
  PairFilter pairFilter{*this};

  SlotPool<BodySlot> bodies;
  SlotPool<ColliderSlot> colliders;
  SlotPool<JointSlot> joints;
  ContactTracker tracker;
  std::vector<ColliderHandle> partnersScratch;
  PhysicsListener listener;
  bool delivering = false;
  // Changes whenever a static collider comes, goes or moves.
  uint32_t staticLayoutVersion = 1;
  uint32_t stepCount = 0;  // simulation steps begun

  // Live slot for a handle, or null; `operation` names the caller in the warning logged for a
  // handle that no longer refers to anything.
  BodySlot* FindBody(BodyHandle handle, std::string_view operation);
  const BodySlot* FindBody(BodyHandle handle, std::string_view operation) const;
  ColliderSlot* FindCollider(ColliderHandle handle, std::string_view operation);
  const ColliderSlot* FindCollider(ColliderHandle handle, std::string_view operation) const;
  BodyHandle BodyHandleOf(int slot) const;
  ColliderHandle ColliderHandleOf(int slot) const;

  // The collider a collision object stands for; for a body with a compound, `childIndex` picks
  // the child.
  int ColliderSlotAt(const btCollisionObject* object, int childIndex) const;
  // The body slot a collision object belongs to, or -1 for a static collider.
  int OwnerBodySlot(const btCollisionObject* object) const;

  // Bullet's transform of the body's origin (not its centre of mass).
  btTransform OriginTransform(const BodySlot& body) const;
  // Moves the body's centre-of-mass frame so that its origin is at `origin`.
  void PlaceBody(BodySlot& body, const btTransform& origin, bool keepInterpolation);
  // Rebuilds the Bullet body from the slot: shape from its enabled solid colliders, mass
  // properties, type flags, gravity, filter and activation, keeping its origin and velocity.
  void RebuildBody(uint32_t slot);
  // Places the own objects of the body's triggers on the body.
  void SyncTriggers(const BodySlot& body);
  void SyncAllTriggers();
  // Adds a static collider or a body's trigger to the world as an object of its own (when
  // enabled); removes it again.
  void AttachObject(uint32_t colliderSlot);
  void DetachObject(uint32_t colliderSlot);
  // Takes a static collider's object out of the broadphase (static colliders are not in the
  // world's object list).
  void RemoveStaticProxy(btCollisionObject& object);
  // The static boxes abutting a static box collider (found again after the layout changed).
  const std::vector<AbuttingBox>& AbuttingBoxes(uint32_t colliderSlot);
  // Re-applies the filter group and mask of every object (after a matrix change).
  void RefreshFilters();
  // Re-applies joint frames after a body's centre of mass moved.
  void UpdateJointFrames(uint32_t bodySlot);
  void DestroyJointSlot(uint32_t slot);
  void DestroyColliderSlot(uint32_t slot, bool rebuildBody);

  // Wakes the dynamic bodies touching a collider that is about to move, change or go: Bullet
  // leaves sleeping bodies hanging where their support was.
  void WakeTouching(uint32_t colliderSlot);
  void CaptureStepVelocities();
  void Deliver(const StepEvents& events);
  static void PreTick(btDynamicsWorld* world, btScalar timeStep);
};

// A collision shape for a collider (its centre is applied by the caller's transform); the shape
// carries the world and the collider slot for the per-child layer filter.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape,
                                                  PhysicsWorld::Impl* world, uint32_t slot);
// Volume of a collider's shape, for centre of mass and mass distribution.
float ShapeVolume(const ColliderShape& shape);
// The shape with non-finite values replaced by defaults and sizes made positive; reports changes.
ColliderShape SanitizedShape(const ColliderShape& shape);

}  // namespace platform

namespace platform {

inline bool IsFinite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A usable rotation: normalized, or identity (reported) for a zero or non-finite quaternion.
Quaternion CheckedRotation(Quaternion rotation, std::string_view operation);

}  // namespace platform
