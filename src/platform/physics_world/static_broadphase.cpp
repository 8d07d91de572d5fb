#include "platform/physics_world/static_broadphase.h"

#include <new>
#include <utility>

namespace platform {

namespace {

// Bullet's tree holds a rest tree's worth of leaves before a top-down rebuild pays off.
constexpr int kMinLeavesToRebuild = 64;
// Bullet merges groups below this size bottom up, which costs the cube of their size.
constexpr int kBottomUpBelow = 4;

// Bullet's proxy lists: links[0] the previous proxy, links[1] the next; new ones at the head.
void Prepend(btDbvtProxy* proxy, btDbvtProxy*& list) {
  proxy->links[0] = nullptr;
  proxy->links[1] = list;
  if (list) list->links[0] = proxy;
  list = proxy;
}

// Finds the pairs of a new proxy, as Bullet's own createProxy does.
struct NewPairs final : btDbvt::ICollide {
  btDbvtBroadphase& broadphase;
  btDbvtProxy* proxy;
  NewPairs(btDbvtBroadphase& b, btDbvtProxy* p) : broadphase(b), proxy(p) {}
  void Process(const btDbvtNode* leaf) override {
    if (leaf == proxy->leaf) return;
    auto* a = static_cast<btDbvtProxy*>(leaf->data);
    btDbvtProxy* b = proxy;
    if (a->m_uniqueId > b->m_uniqueId) std::swap(a, b);
    broadphase.m_paircache->addOverlappingPair(a, b);
    ++broadphase.m_newpairs;
  }
};

}  // namespace

btBroadphaseProxy* StaticBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                 int shapeType, void* userPtr,
                                                 int collisionFilterGroup, int collisionFilterMask,
                                                 btDispatcher* dispatcher) {
  if (!nextAtRest_) {
    return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                         collisionFilterMask, dispatcher);
  }
  nextAtRest_ = false;
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
      btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  proxy->stage = STAGECOUNT;
  proxy->m_uniqueId = ++m_gid;
  proxy->leaf = m_sets[1].insert(volume, proxy);
  Prepend(proxy, m_stageRoots[STAGECOUNT]);
  if (m_sets[1].m_leaves >= kMinLeavesToRebuild &&
      m_sets[1].m_leaves >= leavesAtRebuild_ + leavesAtRebuild_ / 8) {
    m_sets[1].optimizeTopDown(kBottomUpBelow);
    leavesAtRebuild_ = m_sets[1].m_leaves;
  }
  if (!m_deferedcollide) {
    NewPairs pairs(*this, proxy);
    m_sets[0].collideTV(m_sets[0].m_root, volume, pairs);
    m_sets[1].collideTV(m_sets[1].m_root, volume, pairs);
  }
  return proxy;
}

}  // namespace platform
