#pragma once

// Bullet's dynamic AABB tree broadphase, with static objects placed straight into its tree of
// objects at rest and that tree kept balanced as they come.
//
// Bullet inserts every new object into the tree of moving objects and moves the ones that did
// not move into the tree of objects at rest two steps later, leaf by leaf; a course built in
// order (each piece next to the last) makes both trees chains, so building, the steps after it
// and tearing down cost the square of the piece count. Here a static object goes to the tree
// at rest at once (where Bullet would have put it), with the same pairs found as Bullet finds
// them, and that tree is rebuilt top down whenever it has grown by an eighth since its last
// rebuild.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace platform {

class StaticBroadphase final : public btDbvtBroadphase {
 public:
  // The next proxy created is a static object's (once: the flag clears itself).
  void PlaceNextAtRest() { nextAtRest_ = true; }

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;

 private:
  bool nextAtRest_ = false;
  int leavesAtRebuild_ = 0;
};

}  // namespace platform
