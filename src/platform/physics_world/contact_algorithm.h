#pragma once

// The common part of the physics world's own contact algorithms for Bullet's dispatcher.
// Internal to the physics world.

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <type_traits>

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

// Makes Algorithm for the dispatcher, in its pool (whose elements have the size of its largest
// built-in algorithm). An algorithm for two shape types is told whether the pair comes reversed.
template <typename Algorithm>
struct ContactAlgorithmCreateFunc final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    static_assert(sizeof(Algorithm) <= sizeof(btConvexConvexAlgorithm));
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    if constexpr (std::is_constructible_v<Algorithm, const btCollisionAlgorithmConstructionInfo&,
                                          const btCollisionObjectWrapper*,
                                          const btCollisionObjectWrapper*, bool>) {
      return new (memory) Algorithm(info, body0, body1, m_swapped);
    } else {
      return new (memory) Algorithm(info, body0, body1);
    }
  }
};

}  // namespace platform
