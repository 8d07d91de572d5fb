/*
 * Decides which objects Bullet may pair and how a pair is collided. PairFilter turns pairs down in
 * the broad phase by layer masks, owning body, joints and trigger rules. NarrowPhase then handles
 * the pairs that remain, dropping those whose exact bounds are apart before any contact work.
 * InstallBulletHooks sets Bullet's global callbacks for child layers, friction, restitution and
 * added contacts.
 */
#include "platform/physics_world/pair_filter.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

struct Side {
  int body;      // body slot or -1
  bool moving;   // belongs to a dynamic or kinematic body
  bool dynamic;  // belongs to a dynamic body
  bool trigger;
};

// An object without a body counts as static. Only collider objects can be triggers here; a body's
// own object never is, whatever its shapes.
Side Describe(const PhysicsWorld::Impl& world, const btCollisionObject* object) {
  int body = world.OwnerBodySlot(object);
  BodyType type = body >= 0 ? world.bodies[uint32_t(body)].type : BodyType::Static;
  bool trigger = object->getUserIndex2() == kColliderObject &&
                 world.colliders[uint32_t(object->getUserIndex())].trigger;
  return {body, type != BodyType::Static, type == BodyType::Dynamic && body >= 0, trigger};
}

// Compound children carry their world and collider slot; shapes that do not (query shapes, the
// empty shape) are not filtered here.
bool ChildLayersCollide(const btCollisionShape* shape0, const btCollisionShape* shape1) {
  const auto* world = static_cast<const PhysicsWorld::Impl*>(shape0->getUserPointer());
  // The slots below index this world's colliders, so both shapes must belong to the same world.
  if (world == nullptr || world != shape1->getUserPointer()) return true;
  return world->matrix.Collides(world->colliders[uint32_t(shape0->getUserIndex())].layer,
                                world->colliders[uint32_t(shape1->getUserIndex())].layer);
}

// Bullet's own rule multiplies the two values: 0.2 and 0.6 would give 0.12, where the average
// gives 0.4.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// The bounds of an object's single shape at its present pose; once a step for the world's own.
void ShapeBounds(const btCollisionObject* object, btVector3& min, btVector3& max) {
  const btCollisionShape* shape = object->getCollisionShape();
  auto* world = static_cast<PhysicsWorld::Impl*>(shape->getUserPointer());
  if (world == nullptr) {
    shape->getAabb(object->getWorldTransform(), min, max);
    return;
  }
  const auto slot = uint32_t(object->getUserIndex());
  // Bodies and lone colliders have separate slot arrays, so the object's kind decides which one
  // its index refers to.
  StepBounds& bounds = object->getUserIndex2() == kBodyObject ? world->bodies[slot].bounds
                                                              : world->colliders[slot].bounds;
  // An object in many pairs has its bounds computed once a step. This relies on its pose staying
  // the same while stepCount does.
  if (bounds.step != world->stepCount) {
    shape->getAabb(object->getWorldTransform(), bounds.min, bounds.max);
    bounds.step = world->stepCount;
  }
  min = bounds.min;
  max = bounds.max;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  // Both sides must accept each other; one refusal is enough to drop the pair.
  if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
      (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
    return false;
  }
  const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  Side a = Describe(world_, object0);
  Side b = Describe(world_, object1);
  // Colliders of one body never collide with each other. The check for a body is needed because
  // all objects without one share -1.
  if (a.body >= 0 && a.body == b.body) return false;
  // Bodies a joint keeps apart never pair, rather than pairing for the dispatcher to turn the
  // pair down every step (a ragdoll's bones are most of its pairs).
  if (!object0->checkCollideWith(object1) || !object1->checkCollideWith(object0)) return false;
  if (a.trigger && b.trigger) return false;
  // For a trigger a kinematic body is enough, while a contact needs a dynamic one. A kinematic
  // body therefore enters a static trigger but makes no pair with a static floor.
  if (a.trigger || b.trigger) return a.moving || b.moving;
  return a.dynamic || b.dynamic;
}

void NarrowPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info) {
  auto* object0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* object1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const btCollisionShape* shape0 = object0->getCollisionShape();
  const btCollisionShape* shape1 = object1->getCollisionShape();
  // Compounds test their children's bounds themselves.
  const bool single = !shape0->isCompound() && !shape1->isCompound();
  // Only discrete collision of two single shapes takes the short path below; the rest is left to
  // Bullet.
  if (!single || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  if (!dispatcher.needsCollision(object0, object1)) return;
  btVector3 min0, max0, min1, max1;
  ShapeBounds(object0, min0, max0);
  ShapeBounds(object1, min1, max1);
  // The broad phase may work with enlarged bounds, so a pair can exist while the shapes' present
  // bounds are apart.
  if (!TestAabbAgainstAabb2(min0, max0, min1, max1)) {
    if (pair.m_algorithm) {
      // Destroying the algorithm also releases the manifold it owns, so old points do not keep the
      // pair touching in ContactTracker. The memory belongs to the dispatcher, hence the explicit
      // destructor call, and the null lets a later overlap create a new algorithm.
      pair.m_algorithm->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    return;
  }
  // Bullet's default near callback from here on (its collision test is done above).
  btCollisionObjectWrapper wrap0(nullptr, shape0, object0, object0->getWorldTransform(), -1, -1);
  btCollisionObjectWrapper wrap1(nullptr, shape1, object1, object1->getWorldTransform(), -1, -1);
  // The algorithm stays with the pair while the bounds overlap, so its manifold keeps its points
  // from step to step.
  if (!pair.m_algorithm) {
    pair.m_algorithm =
        dispatcher.findAlgorithm(&wrap0, &wrap1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  }
  if (pair.m_algorithm) {
    btManifoldResult result(&wrap0, &wrap1);
    pair.m_algorithm->processCollision(&wrap0, &wrap1, info, &result);
  }
}

// These are global variables of Bullet, so they affect every Bullet world in the process, not just
// one PhysicsWorld.
void InstallBulletHooks() {
  gCompoundChildShapePairCallback = &ChildLayersCollide;
  gCompoundCompoundChildShapePairCallback = &ChildLayersCollide;
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gContactAddedCallback = &AdjustInternalFaceContact;
}

}  // namespace platform
