#pragma once

// Capsule-against-box contacts for Bullet's dispatcher. Internal to the physics world.

#include "platform/physics_world/contact_algorithm.h"

namespace platform {

// Closest points of a segment a + t·d (t in [0, 1]) and the box |x_k| <= half_k, in the box's
// frame. distance2 is 0 when the segment reaches into the box.
struct SegmentBoxClosest {
  btScalar t = 0;
  btVector3 onSegment{0, 0, 0};
  btVector3 onBox{0, 0, 0};
  btScalar distance2 = 0;
};
SegmentBoxClosest ClosestSegmentBox(const btVector3& a, const btVector3& d, const btVector3& half);

// Exact contacts of a capsule (segment and radius) with a box, in place of Bullet's iterative
// convex search: a capsule lying on a face gets both ends of its span over the face at once (so
// it rests on two points from the first step), an edge or corner gets its closest point. A
// capsule whose core reaches into the box falls back to Bullet's convex search for the way out.
class CapsuleBoxAlgorithm : public ContactAlgorithm {
 public:
  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                      const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                      bool swapped);

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& dispatchInfo,
                        btManifoldResult* result) override;

 private:
  bool swapped_;  // body0 is the box (the manifold has the capsule's object first)
};

// Makes the dispatcher use CapsuleBoxAlgorithm for capsule-box pairs (either order).
void RegisterCapsuleBoxAlgorithm(btCollisionDispatcher& dispatcher);

}  // namespace platform
