#pragma once

// Contact and trigger begin/end detection from Bullet's manifolds. Internal to the physics world.

#include <vector>

#include "platform/physics_world/physics_events.h"
#include "platform/physics_world/physics_world.h"

class btPersistentManifold;

namespace platform {

struct StepEvents {
  std::vector<ContactEvent> contactExits;
  std::vector<TriggerEvent> triggerExits;
  std::vector<ContactEvent> contactEnters;
  std::vector<TriggerEvent> triggerEnters;

  bool Empty() const {
    return contactExits.empty() && triggerExits.empty() && contactEnters.empty() &&
           triggerEnters.empty();
  }
};

// Keeps the set of touching collider pairs from one step to the next. A pair starts touching when
// a manifold point of it has separation <= 0 and stays touching while its manifolds keep any point
// (Bullet drops points beyond its breaking distance), so resting contacts do not flicker.
class ContactTracker {
 public:
  // Reads the manifolds after a step and fills `events` with the pairs that began and ended.
  void Update(const PhysicsWorld::Impl& world, StepEvents& events);
  // Drops the pairs of a destroyed collider without exit events.
  void Forget(ColliderHandle collider);
  // Appends the colliders now touching `collider`.
  void Partners(ColliderHandle collider, std::vector<ColliderHandle>& out) const;

 private:
  struct Pair {
    ColliderHandle a;  // a < b
    ColliderHandle b;
    int trigger = 0;  // 0: a contact; 1: a is the trigger; 2: b is the trigger
  };
  // The points of a manifold between two colliders (all of them, or one where a compound's
  // children share the manifold's bodies).
  struct Candidate {
    ColliderHandle a;
    ColliderHandle b;
    const btPersistentManifold* manifold;
    int point;      // -1: every point of the manifold
    bool swapped;   // a is the manifold's body 1
    bool touching;  // some point with separation <= 0
  };

  // The pairs of touching_ missing from next_, as exit events.
  void CollectExits(const PhysicsWorld::Impl& world, StepEvents& events) const;
  // Groups the candidates by pair, each group in manifold order.
  void SortCandidates();
  // The new pair's points, deepest first, into `event`.
  void FillPoints(size_t first, size_t end, ContactEvent& event);

  std::vector<Pair> touching_;  // sorted by (a, b)
  // touching_ sorted by (b, a), made again on the first use after it changed.
  mutable std::vector<Pair> byB_;
  mutable bool byBStale_ = true;
  std::vector<Pair> next_;
  std::vector<Candidate> candidates_;
  std::vector<Candidate> sorted_;  // scratch of SortCandidates
  // The pairs of the last sorted candidates, in manifold order, and the order found for them.
  std::vector<Pair> sortedKeys_;
  std::vector<int> sortedOrder_;
  std::vector<ContactPoint> points_;  // scratch of FillPoints
};

}  // namespace platform
