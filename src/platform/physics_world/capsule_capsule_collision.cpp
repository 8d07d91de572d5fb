#include "platform/physics_world/capsule_capsule_collision.h"

namespace platform {

namespace {

btScalar Clamp01(btScalar x) {
  return btMax(btScalar(0), btMin(btScalar(1), x));
}

// The capsule's core segment in the world: its start and its span.
void CoreSegment(const btCollisionObjectWrapper* wrap, btVector3& start, btVector3& span) {
  const auto* capsule = static_cast<const btCapsuleShape*>(wrap->getCollisionShape());
  const btTransform& frame = wrap->getWorldTransform();
  const btVector3 half =
      frame.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
  start = frame.getOrigin() - half;
  span = half * btScalar(2);
}

// The manifold's breaking distance for the pair, as the dispatcher gives it to a new manifold.
btScalar BreakingThreshold(const btDispatcher* dispatcher, const btCollisionObject* a,
                           const btCollisionObject* b) {
  const auto* collision = static_cast<const btCollisionDispatcher*>(dispatcher);
  if ((collision->getDispatcherFlags() &
       btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD) == 0) {
    return gContactBreakingThreshold;
  }
  return btMin(a->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
               b->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold));
}

}  // namespace

SegmentsClosest ClosestSegments(const btVector3& a0, const btVector3& d0, const btVector3& a1,
                                const btVector3& d1) {
  const btVector3 r = a0 - a1;
  const btScalar len0 = d0.length2();
  const btScalar len1 = d1.length2();
  const btScalar f = d1.dot(r);
  btScalar s = 0;
  btScalar t = 0;
  if (len0 <= SIMD_EPSILON && len1 <= SIMD_EPSILON) {
    // Two points.
  } else if (len0 <= SIMD_EPSILON) {
    t = Clamp01(f / len1);
  } else {
    const btScalar c = d0.dot(r);
    if (len1 <= SIMD_EPSILON) {
      s = Clamp01(-c / len0);
    } else {
      // The closest points of the lines, s clamped onto the first segment, then t for that s,
      // and s again when t had to be clamped. Parallel segments take the middle of the stretch
      // where they lie side by side (or the first's end nearer the second), so that one contact
      // holds them without a turn.
      const btScalar b = d0.dot(d1);
      const btScalar denominator = len0 * len1 - b * b;
      if (denominator > SIMD_EPSILON * len0 * len1) {
        s = Clamp01((b * f - c * len1) / denominator);
      } else {
        const btScalar from = -c / len0;  // the second's ends on the first's line
        const btScalar to = (b - c) / len0;
        const btScalar lo = btMax(btScalar(0), btMin(from, to));
        const btScalar hi = btMin(btScalar(1), btMax(from, to));
        s = lo <= hi ? (lo + hi) * btScalar(0.5) : Clamp01(lo);
      }
      t = (b * s + f) / len1;
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / len0);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / len0);
      }
    }
  }
  return {a0 + d0 * s, a1 + d1 * t};
}

CapsuleCapsuleAlgorithm::CapsuleCapsuleAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1)
    : ContactAlgorithm(info, body0, body1),
      breakingThreshold_(info.m_manifold
                             ? info.m_manifold->getContactBreakingThreshold()
                             : BreakingThreshold(m_dispatcher, body0->getCollisionObject(),
                                                 body1->getCollisionObject())) {
  manifold_ = info.m_manifold;
}

void CapsuleCapsuleAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo&, btManifoldResult* result) {
  const btCollisionObject* object0 = body0->getCollisionObject();
  const btCollisionObject* object1 = body1->getCollisionObject();
  btVector3 start0, span0, start1, span1;
  CoreSegment(body0, start0, span0);
  CoreSegment(body1, start1, span1);
  const SegmentsClosest closest = ClosestSegments(start0, span0, start1, span1);
  const btScalar radius0 =
      static_cast<const btCapsuleShape*>(body0->getCollisionShape())->getRadius();
  const btScalar radius1 =
      static_cast<const btCapsuleShape*>(body1->getCollisionShape())->getRadius();
  const btVector3 between = closest.on0 - closest.on1;
  const btScalar distance = between.length() - radius0 - radius1;
  const btScalar reach = breakingThreshold_ + result->m_closestPointDistanceThreshold;

  if (distance < reach && !manifold_) {
    manifold_ = m_dispatcher->getNewManifold(object0, object1);
    ownManifold_ = true;
  }
  if (!manifold_) return;
  result->setPersistentManifold(manifold_);
  if (distance < reach) {
    // The normal points from the second capsule towards the first; cores that meet take any
    // direction across the first.
    btVector3 normal;
    const btScalar length2 = between.length2();
    if (length2 > SIMD_EPSILON * SIMD_EPSILON) {
      normal = between / btSqrt(length2);
    } else {
      btVector3 unused;
      btPlaneSpace1(span0.length2() > SIMD_EPSILON ? span0.normalized() : btVector3(0, 1, 0),
                    normal, unused);
    }
    result->addContactPoint(normal, closest.on1 + normal * radius1, distance);
  }
  result->refreshContactPoints();
  if (ownManifold_ && manifold_->getNumContacts() == 0) {
    m_dispatcher->releaseManifold(manifold_);
    manifold_ = nullptr;
    ownManifold_ = false;
  }
}

void RegisterCapsuleCapsuleAlgorithm(btCollisionDispatcher& dispatcher) {
  static ContactAlgorithmCreateFunc<CapsuleCapsuleAlgorithm> capsules;
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                         &capsules);
}

}  // namespace platform
