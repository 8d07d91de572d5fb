#pragma once

// Bullet's dynamic AABB tree broadphase, with static objects placed in its tree of objects at
// rest in batches that keep that tree balanced.
//
// Bullet inserts every new object into the tree of moving objects and moves the ones that did
// not move into the tree of objects at rest two steps later, leaf by leaf; a course built in
// order (each piece next to the last) makes both trees chains, so building, the steps after it
// and tearing down cost the square of the piece count. Here a new static object waits, and the
// waiting ones go into the tree at rest (where Bullet would have put them) before anything
// reads the broadphase: in an order that splits them at the median first, so the tree grows
// balanced, and each then finds its pairs as Bullet's own createProxy does.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

namespace platform {

class StaticBroadphase final : public btDbvtBroadphase {
 public:
  // The next proxy created is a static object's (once: the flag clears itself).
  void PlaceNextAtRest() { nextAtRest_ = true; }

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;

 private:
  // Puts the waiting static proxies into the tree at rest and finds their pairs.
  void Flush();

  bool nextAtRest_ = false;
  std::vector<btDbvtProxy*> waiting_;  // creation order
  std::vector<int> order_;             // scratch of Flush
};

}  // namespace platform
