#pragma once

// Capsule-against-capsule contacts for Bullet's dispatcher. Internal to the physics world.

#include "platform/physics_world/contact_algorithm.h"

namespace platform {

// Closest points of the segments a0 + s·d0 and a1 + t·d1 (s, t in [0, 1]).
struct SegmentsClosest {
  btVector3 on0{0, 0, 0};
  btVector3 on1{0, 0, 0};
};
SegmentsClosest ClosestSegments(const btVector3& a0, const btVector3& d0, const btVector3& a1,
                                const btVector3& d1);

// One contact at the closest points of two capsules' core segments, as Bullet's convex pair does
// for capsules, with a manifold held only while the capsules are within reach of each other: a
// ragdoll's bones overlap in the broad phase most of the time without touching, and an empty
// manifold still costs the solver and the island builder every step.
class CapsuleCapsuleAlgorithm : public ContactAlgorithm {
 public:
  CapsuleCapsuleAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                          const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1);

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& dispatchInfo,
                        btManifoldResult* result) override;

 private:
  // The pair's breaking distance, as the dispatcher gives it to a new manifold (the shapes stay
  // the same for the algorithm's life).
  btScalar breakingThreshold_;
};

// Makes the dispatcher use CapsuleCapsuleAlgorithm for capsule pairs.
void RegisterCapsuleCapsuleAlgorithm(btCollisionDispatcher& dispatcher);

}  // namespace platform
