#pragma once

// Which collision objects of a PhysicsWorld may pair. Internal to the physics world.

#include <btBulletDynamicsCommon.h>

#include "platform/physics_world/physics_world.h"

namespace platform {

// Broadphase rule: each side's layer group must be in the other's mask (the collision matrix);
// colliders of the same body never pair; two triggers never pair; a trigger pairs when at least
// one side belongs to a moving (dynamic or kinematic) body; solid colliders pair when at least one
// side belongs to a dynamic body.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld::Impl& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const PhysicsWorld::Impl& world_;
};

// Bullet's narrow phase for one broadphase pair, skipping pairs of single shapes whose bounds
// at their present poses do not overlap (the broadphase bounds are widened by the contact
// threshold and the step's motion): their manifold goes, as Bullet's compound does for its
// children, so such pairs cost no closest-point search.
void NarrowPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info);

// Installs Bullet's process-wide hooks that every PhysicsWorld relies on: the per-child layer test
// inside compounds (a body's group is the union of its colliders' layers), the material rule
// (friction and restitution of a pair are the averages of both sides) and the correction of
// contacts through hidden faces of abutting static boxes. Safe to call repeatedly.
void InstallBulletHooks();

}  // namespace platform
