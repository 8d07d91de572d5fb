#include "platform/physics_world/static_broadphase.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <utility>

namespace platform {

namespace {

// Bullet's proxy lists: links[0] the previous proxy, links[1] the next; new ones at the head.
void Prepend(btDbvtProxy* proxy, btDbvtProxy*& list) {
  proxy->links[0] = nullptr;
  proxy->links[1] = list;
  if (list) list->links[0] = proxy;
  list = proxy;
}

btVector3 Centre(const btDbvtProxy* proxy) {
  return (proxy->m_aabbMin + proxy->m_aabbMax) * btScalar(0.5);
}

// Orders proxies [first, last) of `order` median first, then each half the same way, splitting
// along the axis where their centres spread most (ties by position in `order`, for a result that
// does not depend on the sort's implementation).
void MedianFirst(const std::vector<btDbvtProxy*>& proxies, std::vector<int>::iterator first,
                 std::vector<int>::iterator last, std::vector<int>& out) {
  if (first == last) return;
  btVector3 low = Centre(proxies[size_t(*first)]);
  btVector3 high = low;
  for (auto it = first; it != last; ++it) {
    low.setMin(Centre(proxies[size_t(*it)]));
    high.setMax(Centre(proxies[size_t(*it)]));
  }
  const int axis = (high - low).maxAxis();
  const auto middle = first + (last - first) / 2;
  std::nth_element(first, middle, last, [&](int x, int y) {
    const btScalar cx = Centre(proxies[size_t(x)])[axis];
    const btScalar cy = Centre(proxies[size_t(y)])[axis];
    return cx < cy || (cx == cy && x < y);
  });
  out.push_back(*middle);
  MedianFirst(proxies, first, middle, out);
  MedianFirst(proxies, middle + 1, last, out);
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
    Flush();
    return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                         collisionFilterMask, dispatcher);
  }
  nextAtRest_ = false;
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
      btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  proxy->stage = STAGECOUNT;
  proxy->m_uniqueId = ++m_gid;
  proxy->leaf = nullptr;
  Prepend(proxy, m_stageRoots[STAGECOUNT]);
  waiting_.push_back(proxy);
  return proxy;
}

void StaticBroadphase::Flush() {
  if (waiting_.empty()) return;
  order_.resize(waiting_.size());
  std::iota(order_.begin(), order_.end(), 0);
  std::vector<int> inserts;
  inserts.reserve(waiting_.size());
  MedianFirst(waiting_, order_.begin(), order_.end(), inserts);
  for (int i : inserts) {
    btDbvtProxy* proxy = waiting_[size_t(i)];
    proxy->leaf = m_sets[1].insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
  }
  std::vector<btDbvtProxy*> waiting = std::move(waiting_);
  waiting_.clear();
  if (m_deferedcollide) return;
  for (btDbvtProxy* proxy : waiting) {
    const btDbvtVolume volume = proxy->leaf->volume;
    NewPairs pairs(*this, proxy);
    m_sets[0].collideTV(m_sets[0].m_root, volume, pairs);
    m_sets[1].collideTV(m_sets[1].m_root, volume, pairs);
  }
}

void StaticBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  Flush();
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void StaticBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                               const btVector3& aabbMax, btDispatcher* dispatcher) {
  Flush();
  btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void StaticBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                               btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                               const btVector3& aabbMax) {
  Flush();
  btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
}

void StaticBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                btBroadphaseAabbCallback& callback) {
  Flush();
  btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
}

void StaticBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  Flush();
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

}  // namespace platform
