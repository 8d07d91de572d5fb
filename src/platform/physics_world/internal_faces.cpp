#include "platform/physics_world/internal_faces.h"

#include <LinearMath/btAabbUtil2.h>

#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// How far a contact may be moved into the box through an open face; deeper reaches are left to
// Bullet (the body is inside the pieces, or the open face is the far side of the box).
constexpr btScalar kMaxRedirectDepth = 0.2f;
// A point this close to a face plane lies on that face.
constexpr btScalar kOnFace = 0.01f;
// A face is tested this far in from its edges: at a seam's top edge the piece before lies below,
// at the foot of a block standing on the ground only the ground's surface does.
constexpr btScalar kEdgeInset = 1e-3f;
constexpr btScalar kInside = 1e-4f;

// A static solid box collider of a world: its world and slot, or null.
PhysicsWorld::Impl* StaticBox(const btCollisionObjectWrapper* wrap, uint32_t& slot) {
  const btCollisionObject* object = wrap->getCollisionObject();
  if (object->getUserIndex2() != kColliderObject) return nullptr;
  const btCollisionShape* shape = wrap->getCollisionShape();
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return nullptr;
  auto* world = static_cast<PhysicsWorld::Impl*>(shape->getUserPointer());
  if (world == nullptr) return nullptr;
  slot = uint32_t(object->getUserIndex());
  const ColliderSlot& collider = world->colliders[slot];
  return collider.body < 0 && !collider.trigger ? world : nullptr;
}

// Whether an abutting box colliding with `layer` lies against face (axis, sign) of the box of
// half extents `half` at `point` (box coordinates, taken onto that face just inside its edges).
bool Covered(const PhysicsWorld::Impl& world, const std::vector<AbuttingBox>& abutting,
             const btVector3& half, int axis, btScalar sign, btVector3 point, int layer) {
  const unsigned face = FaceBit(axis, sign > 0);
  for (int k = 0; k < 3; ++k) {
    const btScalar inset = btMax(half[k] - kEdgeInset, btScalar(0));
    point[k] = btMax(-inset, btMin(point[k], inset));
  }
  point[axis] = sign * (half[axis] + kAbuttingGap);
  for (const AbuttingBox& box : abutting) {
    if ((box.faces & face) == 0) continue;
    if (!world.matrix.Collides(world.colliders[box.slot].layer, layer)) continue;
    const btVector3 there = box.fromNeighbour.invXform(point);
    if (btFabs(there.x()) <= box.half.x() + kInside &&
        btFabs(there.y()) <= box.half.y() + kInside &&
        btFabs(there.z()) <= box.half.z() + kInside) {
      return true;
    }
  }
  return false;
}

// The faces of a box (half extents `half`) that a box of half extents `other` placed by
// `fromOther` reaches across, within the abutting gap.
unsigned ReachedFaces(const btVector3& half, const btTransform& fromOther, const btVector3& other) {
  const btVector3& centre = fromOther.getOrigin();
  const btMatrix3x3 turn = fromOther.getBasis().absolute();
  const btVector3 extent(turn[0].dot(other), turn[1].dot(other), turn[2].dot(other));
  unsigned faces = 0;
  for (int k = 0; k < 3; ++k) {
    bool alongside = true;  // overlaps the face's span on the other two axes
    for (int j = 0; j < 3; ++j) {
      if (j != k && btFabs(centre[j]) > half[j] + extent[j] + kInside) alongside = false;
    }
    if (!alongside) continue;
    for (bool positive : {false, true}) {
      const btScalar plane = (positive ? 1 : -1) * (half[k] + kAbuttingGap);
      if (btFabs(plane - centre[k]) <= extent[k] + kInside) faces |= FaceBit(k, positive);
    }
  }
  return faces;
}

}  // namespace

const std::vector<AbuttingBox>& PhysicsWorld::Impl::AbuttingBoxes(uint32_t slot) {
  ColliderSlot& collider = colliders[slot];
  if (collider.abuttingVersion == staticLayoutVersion) return collider.abutting;
  collider.abuttingVersion = staticLayoutVersion;
  collider.abutting.clear();
  collider.abuttingFaces = 0;
  const btCollisionObject& object = *collider.object;
  const btVector3 half =
      static_cast<const btBoxShape*>(object.getCollisionShape())->getHalfExtentsWithMargin();
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  const btVector3 gap(kAbuttingGap, kAbuttingGap, kAbuttingGap);
  min -= gap;
  max += gap;
  struct Collect : btBroadphaseAabbCallback {
    Impl& world;
    uint32_t self;
    const btCollisionObject& object;
    btVector3 half, min, max;
    std::vector<AbuttingBox>& out;
    Collect(Impl& w, uint32_t s, const btCollisionObject& o, btVector3 h, btVector3 lo,
            btVector3 hi, std::vector<AbuttingBox>& list)
        : world(w), self(s), object(o), half(h), min(lo), max(hi), out(list) {}
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (other->getUserIndex2() != kColliderObject) return true;
      const auto slot = uint32_t(other->getUserIndex());
      const ColliderSlot& neighbour = world.colliders[slot];
      if (slot == self || neighbour.body >= 0 || neighbour.trigger ||
          other->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        return true;
      }
      btVector3 lo, hi;
      other->getCollisionShape()->getAabb(other->getWorldTransform(), lo, hi);
      if (!TestAabbAgainstAabb2(min, max, lo, hi)) return true;
      const auto* box = static_cast<const btBoxShape*>(other->getCollisionShape());
      const btTransform fromOther =
          object.getWorldTransform().inverse() * other->getWorldTransform();
      const btVector3 otherHalf = box->getHalfExtentsWithMargin();
      const unsigned faces = ReachedFaces(half, fromOther, otherHalf);
      if (faces != 0) out.push_back({slot, fromOther, otherHalf, faces});
      return true;
    }
  } collect(*this, slot, object, half, min, max, collider.abutting);
  world.getBroadphase()->aabbTest(min, max, collect);
  for (const AbuttingBox& box : collider.abutting) collider.abuttingFaces |= box.faces;
  return collider.abutting;
}

bool AdjustInternalFaceContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                               int, const btCollisionObjectWrapper* wrap1, int, int) {
  // The manifold's body 1 carries the normal; either side may be the static box.
  uint32_t slot = 0;
  bool boxIsB = true;
  PhysicsWorld::Impl* world = StaticBox(wrap1, slot);
  if (world == nullptr) {
    world = StaticBox(wrap0, slot);
    boxIsB = false;
  }
  if (world == nullptr) return false;
  const btCollisionObjectWrapper* other = boxIsB ? wrap0 : wrap1;
  const btCollisionShape* otherShape = other->getCollisionShape();
  if (otherShape->getUserPointer() != world) return false;
  const std::vector<AbuttingBox>& abutting = world->AbuttingBoxes(slot);
  const unsigned coverable = world->colliders[slot].abuttingFaces;
  if (coverable == 0) return false;

  const btTransform& frame = (boxIsB ? wrap1 : wrap0)->getWorldTransform();
  const btVector3 outward =
      frame.getBasis().transpose() * (boxIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
  // Only a normal out through a face that some abutting box reaches can be hidden.
  bool candidate = false;
  for (int k = 0; k < 3; ++k) {
    if (btFabs(outward[k]) >= btScalar(1e-3) && (coverable & FaceBit(k, outward[k] > 0)) != 0) {
      candidate = true;
    }
  }
  if (!candidate) return false;

  const int layer = world->colliders[uint32_t(otherShape->getUserIndex())].layer;
  const auto* box = static_cast<const btBoxShape*>((boxIsB ? wrap1 : wrap0)->getCollisionShape());
  const btVector3 half = box->getHalfExtentsWithMargin();
  const btVector3 onBox =
      frame.invXform(boxIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA);

  // Does the normal come out through a covered face at the point?
  bool hidden = false;
  for (int k = 0; k < 3 && !hidden; ++k) {
    if (btFabs(outward[k]) < btScalar(1e-3)) continue;
    const btScalar sign = outward[k] > 0 ? 1 : -1;
    hidden = half[k] - sign * onBox[k] <= kOnFace &&
             Covered(*world, abutting, half, k, sign, onBox, layer);
  }
  if (!hidden) return false;
  const btVector3 deepest =
      frame.invXform(boxIsB ? point.m_positionWorldOnA : point.m_positionWorldOnB);

  // The open face the other body reaches through least deeply.
  int axis = -1;
  btScalar sign = 0;
  btScalar depth = kMaxRedirectDepth;
  for (int k = 0; k < 3; ++k) {
    for (btScalar s : {btScalar(-1), btScalar(1)}) {
      const btScalar reach = half[k] - s * deepest[k];
      if (reach < depth && !Covered(*world, abutting, half, k, s, deepest, layer)) {
        axis = k;
        sign = s;
        depth = reach;
      }
    }
  }
  if (axis < 0) return false;

  btVector3 normal(0, 0, 0);
  normal[axis] = sign;
  btVector3 surface = deepest;
  surface[axis] = sign * half[axis];
  const btVector3 worldNormal = frame.getBasis() * normal;
  const btVector3 worldSurface = frame * surface;
  const btTransform& object = (boxIsB ? wrap1 : wrap0)->getCollisionObject()->getWorldTransform();
  if (boxIsB) {
    point.m_normalWorldOnB = worldNormal;
    point.m_positionWorldOnB = worldSurface;
    point.m_localPointB = object.invXform(worldSurface);
  } else {
    point.m_normalWorldOnB = -worldNormal;
    point.m_positionWorldOnA = worldSurface;
    point.m_localPointA = object.invXform(worldSurface);
  }
  point.m_distance1 = -depth;
  return true;
}

}  // namespace platform
