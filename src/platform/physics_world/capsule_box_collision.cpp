#include "platform/physics_world/capsule_box_collision.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

btScalar DistanceToBox2(const btVector3& p, const btVector3& half) {
  btScalar sum = 0;
  for (int k = 0; k < 3; ++k) {
    const btScalar out = btFabs(p[k]) - half[k];
    if (out > 0) sum += out * out;
  }
  return sum;
}

btVector3 ClampToBox(const btVector3& p, const btVector3& half) {
  return {btMax(-half.x(), btMin(p.x(), half.x())), btMax(-half.y(), btMin(p.y(), half.y())),
          btMax(-half.z(), btMin(p.z(), half.z()))};
}

// The part [t0, t1] of the segment whose points lie within the box's extent on the axes other
// than `axis`; false when there is none.
bool ClipToFace(const btVector3& a, const btVector3& d, const btVector3& half, int axis,
                btScalar& t0, btScalar& t1) {
  t0 = 0;
  t1 = 1;
  for (int j = 0; j < 3; ++j) {
    if (j == axis) continue;
    if (btFabs(d[j]) < SIMD_EPSILON) {
      if (btFabs(a[j]) > half[j]) return false;
      continue;
    }
    btScalar enter = (-half[j] - a[j]) / d[j];
    btScalar exit = (half[j] - a[j]) / d[j];
    if (enter > exit) std::swap(enter, exit);
    t0 = btMax(t0, enter);
    t1 = btMin(t1, exit);
  }
  return t0 <= t1;
}

}  // namespace

SegmentBoxClosest ClosestSegmentBox(const btVector3& a, const btVector3& d, const btVector3& half) {
  // The squared distance to the box is convex along the segment and quadratic between the
  // parameters where the segment crosses a face plane: its minimum is at an end, at one of those
  // crossings or at the stationary point of one piece.
  std::array<btScalar, 8> breaks{0, 1};
  int count = 2;
  for (int k = 0; k < 3; ++k) {
    if (btFabs(d[k]) < SIMD_EPSILON) continue;
    for (btScalar side : {-half[k], half[k]}) {
      btScalar t = (side - a[k]) / d[k];
      if (!(t > 0 && t < 1)) continue;
      // Insertion keeps the crossings in order along the segment.
      int i = count++;
      for (; i > 1 && breaks[size_t(i - 1)] > t; --i) breaks[size_t(i)] = breaks[size_t(i - 1)];
      breaks[size_t(i)] = t;
    }
  }

  SegmentBoxClosest best;
  best.distance2 = BT_LARGE_FLOAT;
  auto consider = [&](btScalar t) {
    const btVector3 p = a + d * t;
    const btScalar distance2 = DistanceToBox2(p, half);
    if (distance2 < best.distance2) {
      best.t = t;
      best.onSegment = p;
      best.distance2 = distance2;
    }
  };
  for (int i = 0; i < count; ++i) {
    consider(breaks[size_t(i)]);
    if (i + 1 == count) break;
    // The piece between two crossings: the axes outside the box there are fixed.
    const btScalar lo = breaks[size_t(i)];
    const btScalar hi = breaks[size_t(i + 1)];
    const btVector3 middle = a + d * ((lo + hi) * btScalar(0.5));
    btScalar slope = 0;
    btScalar curvature = 0;
    for (int k = 0; k < 3; ++k) {
      if (btFabs(middle[k]) <= half[k]) continue;
      const btScalar face = middle[k] > 0 ? half[k] : -half[k];
      slope += (a[k] - face) * d[k];
      curvature += d[k] * d[k];
    }
    if (curvature > 0) consider(btMax(lo, btMin(hi, -slope / curvature)));
  }
  best.onBox = ClampToBox(best.onSegment, half);
  return best;
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1, bool swapped)
    : ContactAlgorithm(info, body0, body1), swapped_(swapped) {
  const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
  const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
  if (m_dispatcher->needsCollision(capsule, box)) {
    manifold_ = m_dispatcher->getNewManifold(capsule, box);
    ownManifold_ = true;
  }
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& dispatchInfo,
                                           btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* capsuleWrap = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
  const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btTransform& boxFrame = boxWrap->getWorldTransform();
  const btTransform& capsuleFrame = capsuleWrap->getWorldTransform();

  // The capsule's core segment in the box's frame; Bullet's box is its full extent.
  btVector3 axis(0, 0, 0);
  axis[capsule->getUpAxis()] = capsule->getHalfHeight();
  const btVector3 start = boxFrame.invXform(capsuleFrame * -axis);
  const btVector3 span = boxFrame.invXform(capsuleFrame * axis) - start;
  const btVector3 half = box->getHalfExtentsWithMargin();
  const btScalar radius = capsule->getRadius();
  const btScalar reach =
      manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;

  result->setPersistentManifold(manifold_);
  const SegmentBoxClosest closest = ClosestSegmentBox(start, span, half);
  if (closest.distance2 <= SIMD_EPSILON * SIMD_EPSILON) {
    // The core is inside: Bullet's convex search finds the shortest way out.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(capsule, box, &simplex, &depthSolver);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    const btScalar range = capsule->getMargin() + box->getMargin() + reach;
    input.m_maximumDistanceSquared = range * range;
    input.m_transformA = capsuleFrame;
    input.m_transformB = boxFrame;
    detector.getClosestPoints(input, *result, dispatchInfo.m_debugDraw);
  } else {
    const btScalar distance = btSqrt(closest.distance2);
    if (distance - radius < reach) {
      // A face when only one axis lies outside the box at the closest point.
      int outside = 0;
      int face = 0;
      for (int k = 0; k < 3; ++k) {
        if (btFabs(closest.onSegment[k]) > half[k]) {
          ++outside;
          face = k;
        }
      }
      btScalar t0 = 0;
      btScalar t1 = 0;
      if (outside == 1 && ClipToFace(start, span, half, face, t0, t1)) {
        // Over a face the depth changes linearly along the segment: the ends of the span over
        // the face hold the whole contact.
        const btScalar sign = closest.onSegment[face] > 0 ? 1 : -1;
        btVector3 normal(0, 0, 0);
        normal[face] = sign;
        const btVector3 worldNormal = boxFrame.getBasis() * normal;
        const bool single = (t1 - t0) * span.length() < radius * btScalar(0.1);
        for (btScalar t : {t0, t1}) {
          btVector3 onBox = start + span * (single ? closest.t : t);
          const btScalar depth = sign * onBox[face] - half[face] - radius;
          onBox[face] = sign * half[face];
          if (depth < reach) result->addContactPoint(worldNormal, boxFrame * onBox, depth);
          if (single) break;
        }
      } else {
        const btVector3 normal = (closest.onSegment - closest.onBox) / distance;
        result->addContactPoint(boxFrame.getBasis() * normal, boxFrame * closest.onBox,
                                distance - radius);
      }
    }
  }
  if (ownManifold_ && manifold_->getNumContacts()) result->refreshContactPoints();
}

void RegisterCapsuleBoxAlgorithm(btCollisionDispatcher& dispatcher) {
  static ContactAlgorithmCreateFunc<CapsuleBoxAlgorithm> capsuleBox;
  static ContactAlgorithmCreateFunc<CapsuleBoxAlgorithm> boxCapsule;
  boxCapsule.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxCapsule);
}

}  // namespace platform
