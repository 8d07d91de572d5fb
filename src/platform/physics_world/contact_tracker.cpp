/*
 * Turns Bullet's contact manifolds into begin and end events for pairs of colliders. Update
 * gathers candidates from the manifolds, has them sorted into one group per pair, and walks those
 * groups alongside touching_, the set left by the last step, to build next_ and report new pairs.
 * Pairs of touching_ that did not reach next_ are then reported as ended, and the two sets are
 * swapped. Both sets stay sorted by (a, b), which the single pass and the binary searches depend
 * on. Between steps, Forget and Partners work on touching_, with byB_ as a second ordering of it
 * rebuilt on demand.
 */
#include "platform/physics_world/contact_tracker.h"

#include <algorithm>
#include <numeric>

#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// Orders anything with members a and b, so a Candidate and a Pair sort alike. The trigger kind
// takes no part, which is why callers compare it separately.
template <typename T>
bool KeyLess(const T& x, const T& y) {
  return x.a < y.a || (x.a == y.a && x.b < y.b);
}

// Velocity of a body's point: the linear part plus spin × arm. A spin of (0, 0, 2) at a point 3
// along x from the centre of mass adds (0, 6, 0). A negative slot means no body, which does not
// move.
btVector3 StepVelocityAt(const PhysicsWorld::Impl& world, int bodySlot, const btVector3& point) {
  if (bodySlot < 0) return btVector3(0, 0, 0);
  const BodySlot& body = world.bodies[uint32_t(bodySlot)];
  return body.stepLinearVelocity + body.stepAngularVelocity.cross(point - body.stepCenterOfMass);
}

// The linear part alone, for exit events, which have no contact point to measure the spin at.
btVector3 StepVelocity(const PhysicsWorld::Impl& world, int bodySlot) {
  return bodySlot < 0 ? btVector3(0, 0, 0) : world.bodies[uint32_t(bodySlot)].stepLinearVelocity;
}

ContactPoint ToContactPoint(const btManifoldPoint& point, bool swapped) {
  // Bullet's normal on B points from B towards A.
  const Vector3 normal = FromBt(point.m_normalWorldOnB);
  // The midpoint is the same whichever collider is called a, so only the normal has to be turned
  // for a swapped pair. It then points from b towards a in both cases.
  const Vector3 middle = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5);
  return {middle, swapped ? -normal : normal, float(point.getDistance())};
}

}  // namespace

void ContactTracker::Update(const PhysicsWorld::Impl& world, StepEvents& events) {
  candidates_.clear();
  const int manifolds = world.dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = world.dispatcher.getManifoldByIndexInternal(m);
    const int count = manifold->getNumContacts();
    // A manifold without points adds no candidate, so a pair that has only such manifolds is
    // missing from next_ and ends.
    if (count == 0) continue;
    const btCollisionObject* object0 = manifold->getBody0();
    const btCollisionObject* object1 = manifold->getBody1();
    auto add = [&](int slot0, int slot1, int point, bool touching) {
      // A side that resolves to no collider slot cannot form a pair.
      if (slot0 < 0 || slot1 < 0) return;
      ColliderHandle a = world.ColliderHandleOf(slot0);
      ColliderHandle b = world.ColliderHandleOf(slot1);
      // Either collider may be body 0 of the manifold. Ordering the handles gives a pair the same
      // key each time, and the flag remembers that the normal must be turned.
      const bool swapped = b < a;
      if (swapped) std::swap(a, b);
      candidates_.push_back({a, b, manifold, point, swapped, touching});
    };
    if (!object0->getCollisionShape()->isCompound() &&
        !object1->getCollisionShape()->isCompound()) {
      // Single shapes: the whole manifold is one pair of colliders.
      bool touching = false;
      // One point at distance 0 or less is enough: distances 0.02 and -0.01 count as touching,
      // 0.02 alone does not.
      for (int i = 0; i < count; ++i) {
        touching = touching || manifold->getContactPoint(i).getDistance() <= 0;
      }
      add(world.ColliderSlotAt(object0, -1), world.ColliderSlotAt(object1, -1), -1, touching);
      continue;
    }
    // With a compound, points of one manifold may belong to different children, so each point
    // becomes its own candidate under the colliders its indices name.
    for (int i = 0; i < count; ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(i);
      add(world.ColliderSlotAt(object0, point.m_index0),
          world.ColliderSlotAt(object1, point.m_index1), i, point.getDistance() <= 0);
    }
  }
  // The pass below needs the candidates of a pair side by side.
  SortCandidates();

  next_.clear();
  // The groups come in (a, b) order, as touching_ is sorted: one pass finds each in it.
  auto previous = touching_.cbegin();
  // Each turn handles one group [first, end). The first candidate matches itself, so end moves at
  // least one on and the loop finishes.
  for (size_t first = 0; first < candidates_.size();) {
    const ColliderHandle a = candidates_[first].a;
    const ColliderHandle b = candidates_[first].b;
    size_t end = first;
    bool touchingNow = false;
    // A pair can have several candidates, from several points or manifolds; it touches when one of
    // them does.
    while (end < candidates_.size() && candidates_[end].a == a && candidates_[end].b == b) {
      touchingNow = touchingNow || candidates_[end].touching;
      ++end;
    }
    const ColliderSlot& colliderA = world.colliders[a.index];
    const ColliderSlot& colliderB = world.colliders[b.index];
    // If both were triggers, a would count as the trigger, but PairFilter turns such pairs down.
    const int trigger = colliderA.trigger ? 1 : (colliderB.trigger ? 2 : 0);
    const Pair key{a, b, trigger};
    while (previous != touching_.cend() && KeyLess(*previous, key)) ++previous;
    // The trigger kind must match too. If a collider turned into a trigger since the last step,
    // its touching pair enters as the new kind here, and CollectExits ends the old one.
    const bool was = previous != touching_.cend() && previous->a == a && previous->b == b &&
                     previous->trigger == trigger;
    // A pair whose nearest point is at 0.01 is kept if it was touching before and ignored if it
    // was not.
    if (touchingNow || was) {
      next_.push_back({a, b, trigger});
      if (!was && trigger != 0) {
        // Trigger events name the trigger first and the other collider second, whatever their
        // order in the pair.
        bool aIsTrigger = trigger == 1;
        events.triggerEnters.push_back(
            {aIsTrigger ? a : b, aIsTrigger ? b : a,
             world.BodyHandleOf(aIsTrigger ? colliderA.body : colliderB.body),
             world.BodyHandleOf(aIsTrigger ? colliderB.body : colliderA.body)});
      } else if (!was) {
        ContactEvent event;
        event.colliderA = a;
        event.colliderB = b;
        event.bodyA = world.BodyHandleOf(colliderA.body);
        event.bodyB = world.BodyHandleOf(colliderB.body);
        // Must come before the velocity below, which is taken at points[0]. There is at least one
        // point, since manifolds without any were skipped.
        FillPoints(first, end, event);
        btVector3 at = ToBt(event.points[0].point);
        // How a moves relative to b at the deepest point, spin included.
        event.relativeVelocity = FromBt(StepVelocityAt(world, colliderA.body, at) -
                                        StepVelocityAt(world, colliderB.body, at));
        events.contactEnters.push_back(event);
      }
    }
    first = end;
  }

  // The same pairs as before the step (bodies at rest or asleep): none ended.
  const bool unchanged = std::equal(touching_.begin(), touching_.end(), next_.begin(), next_.end(),
                                    [](const Pair& x, const Pair& y) {
                                      return x.a == y.a && x.b == y.b && x.trigger == y.trigger;
                                    });
  // Equal sets have no exits, and byB_ still matches, so both the search and the later sort are
  // saved.
  if (!unchanged) {
    CollectExits(world, events);
    byBStale_ = true;
  }
  // next_ was filled in group order, so touching_ stays sorted. The old set is left in next_ and
  // cleared by the next update.
  touching_.swap(next_);
}

// Has to run before Update swaps the sets, while touching_ still holds the last step's pairs. Each
// is looked up in the sorted next_ by binary search.
void ContactTracker::CollectExits(const PhysicsWorld::Impl& world, StepEvents& events) const {
  for (const Pair& pair : touching_) {
    auto found = std::lower_bound(next_.begin(), next_.end(), pair, KeyLess<Pair>);
    if (found != next_.end() && found->a == pair.a && found->b == pair.b &&
        found->trigger == pair.trigger) {
      continue;
    }
    // The slots are read by index alone, so pairs of a destroyed collider must have been dropped
    // through Forget before this.
    const ColliderSlot& colliderA = world.colliders[pair.a.index];
    const ColliderSlot& colliderB = world.colliders[pair.b.index];
    if (pair.trigger != 0) {
      bool aIsTrigger = pair.trigger == 1;
      events.triggerExits.push_back(
          {aIsTrigger ? pair.a : pair.b, aIsTrigger ? pair.b : pair.a,
           world.BodyHandleOf(aIsTrigger ? colliderA.body : colliderB.body),
           world.BodyHandleOf(aIsTrigger ? colliderB.body : colliderA.body)});
    } else {
      ContactEvent event;
      event.colliderA = pair.a;
      event.colliderB = pair.b;
      event.bodyA = world.BodyHandleOf(colliderA.body);
      event.bodyB = world.BodyHandleOf(colliderB.body);
      event.relativeVelocity =
          FromBt(StepVelocity(world, colliderA.body) - StepVelocity(world, colliderB.body));
      events.contactExits.push_back(event);
    }
  }
}

void ContactTracker::SortCandidates() {
  // Grouped by pair, each group in manifold order. That order follows from the pairs in manifold
  // order alone, which stay the same from step to step while nothing starts or stops touching
  // (bodies at rest or asleep): then the last step's order is used again.
  const bool sameKeys =
      std::equal(candidates_.begin(), candidates_.end(), sortedKeys_.begin(), sortedKeys_.end(),
                 [](const Candidate& c, const Pair& key) { return c.a == key.a && c.b == key.b; });
  // Only the order is reused. The candidates are new each step, with their own manifold pointers
  // and point indices.
  if (!sameKeys) {
    sortedKeys_.clear();
    // The keys are stored before sorting, in manifold order, because that is what the next step
    // compares with.
    for (const Candidate& c : candidates_) sortedKeys_.push_back({c.a, c.b});
    sortedOrder_.resize(candidates_.size());
    std::iota(sortedOrder_.begin(), sortedOrder_.end(), 0);
    // A full order (ties broken by position): no buffer as a stable sort needs.
    std::sort(sortedOrder_.begin(), sortedOrder_.end(), [this](int x, int y) {
      const Candidate& cx = candidates_[size_t(x)];
      const Candidate& cy = candidates_[size_t(y)];
      return KeyLess(cx, cy) || (!KeyLess(cy, cx) && x < y);
    });
  }
  sorted_.clear();
  // Candidates of pairs Q, P, Q, where P sorts before Q, have the order 1, 0, 2: P first, then
  // both Qs as they came.
  for (int i : sortedOrder_) sorted_.push_back(candidates_[size_t(i)]);
  candidates_.swap(sorted_);
}

// Expects [first, end) to be one group of the sorted candidates.
void ContactTracker::FillPoints(size_t first, size_t end, ContactEvent& event) {
  points_.clear();
  for (size_t c = first; c < end; ++c) {
    const Candidate& candidate = candidates_[c];
    // An index names a single point of a compound's manifold; -1 takes all of the manifold's
    // points.
    if (candidate.point >= 0) {
      points_.push_back(
          ToContactPoint(candidate.manifold->getContactPoint(candidate.point), candidate.swapped));
      continue;
    }
    for (int i = 0; i < candidate.manifold->getNumContacts(); ++i) {
      points_.push_back(ToContactPoint(candidate.manifold->getContactPoint(i), candidate.swapped));
    }
  }
  // Deepest points first; the deepest one gives the impact velocity.
  std::stable_sort(
      points_.begin(), points_.end(),
      [](const ContactPoint& x, const ContactPoint& y) { return x.separation < y.separation; });
  // The event has room for a fixed number of points. As the deepest come first, those cut off are
  // the shallowest.
  event.pointCount = int(std::min(points_.size(), event.points.size()));
  for (int i = 0; i < event.pointCount; ++i) event.points[size_t(i)] = points_[size_t(i)];
}

// Erasing keeps the rest in order, so touching_ needs no new sort.
void ContactTracker::Forget(ColliderHandle collider) {
  std::erase_if(touching_,
                [&](const Pair& pair) { return pair.a == collider || pair.b == collider; });
  byBStale_ = true;
}

// Adds to `out` without clearing it. A pair is stored once, with a < b, so no partner is added
// twice. Although const, this may rebuild byB_, so two threads must not call it at the same time.
void ContactTracker::Partners(ColliderHandle collider, std::vector<ColliderHandle>& out) const {
  // Pairs naming the collider first are a run of touching_; those naming it second, of byB_.
  auto first = std::lower_bound(touching_.begin(), touching_.end(), collider,
                                [](const Pair& pair, ColliderHandle c) { return pair.a < c; });
  for (; first != touching_.end() && first->a == collider; ++first) out.push_back(first->b);
  // Sorting by b is put off until someone asks, so steps without a query do not pay for it.
  if (byBStale_) {
    byB_ = touching_;
    std::sort(byB_.begin(), byB_.end(),
              [](const Pair& x, const Pair& y) { return x.b < y.b || (x.b == y.b && x.a < y.a); });
    byBStale_ = false;
  }
  auto second = std::lower_bound(byB_.begin(), byB_.end(), collider,
                                 [](const Pair& pair, ColliderHandle c) { return pair.b < c; });
  for (; second != byB_.end() && second->b == collider; ++second) out.push_back(second->a);
}

}  // namespace platform
