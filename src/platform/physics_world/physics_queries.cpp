// PhysicsWorld: ray casts and sphere casts against layer masks.

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// Bounds the far end of a query, so that an infinite distance still gives a finite end point.
constexpr float kMaxQueryDistance = 100000.0f;

// Decides what a query may hit: the broadphase test uses the object's group (for a body, the union
// of its solid colliders' layers); each hit is then checked against the collider it belongs to.
class QueryRules {
 public:
  QueryRules(const PhysicsWorld::Impl& world, const QueryFilter& filter)
      : world_(world), filter_(filter) {}

  // A coarse test made before the shapes are examined. A body with solid colliders on layers 2 and
  // 5 passes a mask holding just layer 2, even if the ray then meets the layer 5 collider; Accept
  // sorts that out.
  bool MayHit(const btBroadphaseProxy* proxy) const {
    if ((uint32_t(proxy->m_collisionFilterGroup) & filter_.layerMask) == 0) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!filter_.hitTriggers && !object->hasContactResponse()) return false;
    // The IsNone test has to come first. A static collider's owner is also the none handle, so
    // comparing it with an unset ignoreBody would reject static colliders.
    return filter_.ignoreBody.IsNone() ||
           world_.BodyHandleOf(world_.OwnerBodySlot(object)) != filter_.ignoreBody;
  }

  // The collider that was hit, or none when the hit is not wanted.
  ColliderHandle Accept(const btCollisionObject* object,
                        const btCollisionWorld::LocalShapeInfo* shapeInfo) const {
    // For a compound shape Bullet passes the child's index in m_triangleIndex. Without shape info
    // -1 is passed, which is enough where the object or its single shape names the collider.
    int slot = world_.ColliderSlotAt(object, shapeInfo ? shapeInfo->m_triangleIndex : -1);
    if (slot < 0) return {};
    const ColliderSlot& collider = world_.colliders[uint32_t(slot)];
    ColliderHandle handle = world_.ColliderHandleOf(slot);
    // Repeats the layer test for the collider itself, since the broadphase group of a body covers
    // several layers at once.
    if ((LayerBit(collider.layer) & filter_.layerMask) == 0) return {};
    if (collider.trigger && !filter_.hitTriggers) return {};
    if (handle == filter_.ignoreCollider) return {};
    return handle;
  }

  WorldRaycastHit MakeHit(ColliderHandle collider, const btVector3& point, const btVector3& normal,
                          float distance) const {
    WorldRaycastHit hit;
    hit.point = FromBt(point);
    // A normal of zero length is passed on as it is, because normalising it would divide by zero.
    hit.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    hit.collider = collider;
    // A static collider has a negative body slot, which BodyHandleOf turns into the none handle.
    hit.body = world_.BodyHandleOf(world_.colliders[collider.index].body);
    return hit;
  }

 private:
  // Held by reference, so the world and the filter must outlive the rules; the queries below build
  // the rules on the stack for one call.
  const PhysicsWorld::Impl& world_;
  const QueryFilter& filter_;
};

// Gathers ray hits in one of two modes: the closest hit alone, or the whole set for RaycastAll.
// The mode works through m_closestHitFraction, the limit beyond which Bullet disregards further
// hits.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const QueryRules& rules, bool all, const btVector3& from, const btVector3& to,
               float length)
      : rules_(rules), all_(all), from_(from), to_(to), length_(length) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return rules_.MayHit(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    ColliderHandle collider = rules_.Accept(result.m_collisionObject, result.m_localShapeInfo);
    // Leaving the fraction unchanged lets the ray go on through an unwanted collider to what lies
    // behind it.
    if (collider.IsNone()) return m_closestHitFraction;
    btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
    const btScalar fraction = result.m_hitFraction;
    // On a tie the hit found first stays. The fraction starts at 1, so the check for an empty list
    // lets a hit right at the ray's end count.
    if (!all_ && !hits.empty() && fraction >= m_closestHitFraction) return m_closestHitFraction;
    // The fraction is a share of the ray's length: 0.25 on a ray of 40 m is a distance of 10 m.
    WorldRaycastHit hit =
        rules_.MakeHit(collider, from_.lerp(to_, fraction), normal, float(fraction) * length_);
    // Bullet's hasHit() reads this member.
    m_collisionObject = result.m_collisionObject;
    if (all_) {
      // The fraction is not lowered here, so hits farther away still arrive. They come in Bullet's
      // order of discovery, not by distance.
      hits.push_back(hit);
    } else {
      // Only the closest is kept; Bullet then skips what lies beyond it.
      hits.assign(1, hit);
      m_closestHitFraction = fraction;
    }
    return m_closestHitFraction;
  }

  std::vector<WorldRaycastHit> hits;

 private:
  const QueryRules& rules_;
  bool all_;
  btVector3 from_;
  btVector3 to_;
  float length_;
};

// Keeps the closest hit of a moving shape by lowering m_closestHitFraction with each accepted hit.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const QueryRules& rules, float length) : rules_(rules), length_(length) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return rules_.MayHit(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    ColliderHandle collider = rules_.Accept(result.m_hitCollisionObject, result.m_localShapeInfo);
    // A hit at the same fraction as the current one replaces it, unlike in RayCollector.
    if (collider.IsNone() || result.m_hitFraction > m_closestHitFraction) {
      return m_closestHitFraction;
    }
    btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
    m_closestHitFraction = result.m_hitFraction;
    // Despite its name, m_hitPointLocal is in world space for sweeps. The distance is how far the
    // sphere's centre travels, not how far away the touched point is: a sphere of radius 0.5
    // moving straight at a wall 10 m away reports about 9.5.
    hit = rules_.MakeHit(collider, result.m_hitPointLocal, normal,
                         float(result.m_hitFraction) * length_);
    return m_closestHitFraction;
  }

  std::optional<WorldRaycastHit> hit;

 private:
  const QueryRules& rules_;
  float length_;
};

// The ray's far end, or none for a ray that can hit nothing (reported when its input is broken).
std::optional<btVector3> RayEnd(Vector3 origin, Vector3& direction, float& maxDistance,
                                std::string_view operation) {
  // The distance is tested for NaN alone, so infinity is accepted and capped below.
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
    Log::Warning("physics world: " + std::string(operation) +
                 " got a non-finite origin, direction or distance; nothing hit");
    return std::nullopt;
  }
  direction = direction.Normalized();
  // A direction that normalises to zero, or a distance of zero or less, is a quiet miss without a
  // warning. The negated comparison has the same effect as <= here, NaN being ruled out above.
  if (direction == Vector3() || !(maxDistance > 0.0f)) return std::nullopt;
  // Written back to the caller, which passes it to the collector as the length. Fractions must be
  // scaled by this capped value, or the distances would not match the hit points.
  maxDistance = std::fmin(maxDistance, kMaxQueryDistance);
  return ToBt(origin + direction * maxDistance);
}

}  // namespace

std::optional<WorldRaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction,
                                                     float maxDistance,
                                                     const QueryFilter& filter) const {
  std::optional<btVector3> to = RayEnd(origin, direction, maxDistance, "Raycast");
  if (!to) return std::nullopt;
  QueryRules rules(*impl_, filter);
  RayCollector collector(rules, false, ToBt(origin), *to, maxDistance);
  impl_->world.rayTest(ToBt(origin), *to, collector);
  if (collector.hits.empty()) return std::nullopt;
  return collector.hits.front();
}

std::vector<WorldRaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction,
                                                      float maxDistance,
                                                      const QueryFilter& filter) const {
  std::optional<btVector3> to = RayEnd(origin, direction, maxDistance, "RaycastAll");
  if (!to) return {};
  QueryRules rules(*impl_, filter);
  RayCollector collector(rules, true, ToBt(origin), *to, maxDistance);
  impl_->world.rayTest(ToBt(origin), *to, collector);
  // The collector's order is arbitrary, so hits are sorted from near to far; a stable sort leaves
  // equal distances in the order found.
  std::stable_sort(
      collector.hits.begin(), collector.hits.end(),
      [](const WorldRaycastHit& a, const WorldRaycastHit& b) { return a.distance < b.distance; });
  return collector.hits;
}

std::optional<WorldRaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius,
                                                        Vector3 direction, float maxDistance,
                                                        const QueryFilter& filter) const {
  std::optional<btVector3> to = RayEnd(origin, direction, maxDistance, "SphereCast");
  if (!to) return std::nullopt;
  // Written as a negation so that NaN is refused along with zero and negative radii; infinity
  // needs the second test.
  if (!(radius > 0.0f) || !std::isfinite(radius)) {
    Log::Warning("physics world: SphereCast needs a positive radius, got " +
                 std::to_string(radius) + "; nothing hit");
    return std::nullopt;
  }
  QueryRules rules(*impl_, filter);
  SweepCollector collector(rules, maxDistance);
  btSphereShape sphere(radius);
  // Start and end differ in position alone, as turning a sphere changes nothing.
  btTransform from = Translation(ToBt(origin));
  impl_->world.convexSweepTest(&sphere, from, Translation(*to), collector);
  return collector.hit;
}

}  // namespace platform
