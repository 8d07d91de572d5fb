#pragma once

// The common part of the physics world's own contact algorithms for Bullet's dispatcher.
// Internal to the physics world.

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <utility>

namespace platform {

// A contact algorithm with at most one manifold: one it owns (and releases), or one a compound
// shares with it. Contacts are found at the present poses, so no time of impact.
class ContactAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  using btActivatingCollisionAlgorithm::btActivatingCollisionAlgorithm;
  ~ContactAlgorithm() override {
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

 protected:
  btPersistentManifold* manifold_ = nullptr;
  bool ownManifold_ = false;
};

// Makes an algorithm in the dispatcher's pool, whose elements have the size of its largest
// built-in algorithm.
template <typename Algorithm, typename... Args>
btCollisionAlgorithm* NewContactAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                          Args&&... args) {
  static_assert(sizeof(Algorithm) <= sizeof(btConvexConvexAlgorithm));
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
  return new (memory) Algorithm(info, std::forward<Args>(args)...);
}

}  // namespace platform
