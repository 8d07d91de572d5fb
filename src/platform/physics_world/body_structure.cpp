// How a body's slot becomes a Bullet rigid body: shape from its solid colliders, mass
// properties, type flags, gravity, filter, activation and placement.

#include <optional>
#include <vector>

#include "platform/log/log.h"
#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// One solid collider of a body as the body's shape sees it: its Bullet shape, its frame relative
// to the body's centre of mass and its share of the mass.
struct SolidPart {
  uint32_t slot;
  btTransform frame;
  float mass;
};

// Diagonal inertia of the body's solid colliders about its centre of mass: each collider gets a
// share of the mass by volume; its own inertia is rotated into the body frame (diagonal kept) and
// moved by the parallel-axis rule. Exact for colliders aligned with the body's axes.
btVector3 PartsInertia(const std::vector<SolidPart>& parts,
                       const SlotPool<ColliderSlot>& colliders) {
  btVector3 inertia(0, 0, 0);
  for (const SolidPart& part : parts) {
    btVector3 local;
    colliders[part.slot].bulletShape->calculateLocalInertia(part.mass, local);
    const btMatrix3x3& r = part.frame.getBasis();
    const btVector3& d = part.frame.getOrigin();
    for (int k = 0; k < 3; ++k) {
      inertia[k] += r[k][0] * r[k][0] * local.x() + r[k][1] * r[k][1] * local.y() +
                    r[k][2] * r[k][2] * local.z();
      inertia[k] += part.mass * (d.length2() - d[k] * d[k]);
    }
  }
  return inertia;
}

bool IsIdentity(const btTransform& t) {
  return t.getOrigin() == btVector3(0, 0, 0) && t.getBasis() == btMatrix3x3::getIdentity();
}

}  // namespace

Quaternion CheckedRotation(Quaternion q, std::string_view operation) {
  float norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (!std::isfinite(norm) || norm < 1e-6f) {
    Log::Warning("physics world: " + std::string(operation) +
                 " got a zero or non-finite rotation; identity used");
    return Quaternion::identity();
  }
  return {q.x / norm, q.y / norm, q.z / norm, q.w / norm};
}

btTransform PhysicsWorld::Impl::OriginTransform(const BodySlot& body) const {
  if (body.centerOfMass.isZero()) return body.rigidBody->getWorldTransform();
  return body.rigidBody->getWorldTransform() * Translation(-body.centerOfMass);
}

void PhysicsWorld::Impl::PlaceBody(BodySlot& body, const btTransform& origin,
                                   bool keepInterpolation) {
  btRigidBody& rb = *body.rigidBody;
  for (uint32_t collider : body.colliders) WakeTouching(collider);
  btTransform frame = origin * Translation(body.centerOfMass);
  rb.setWorldTransform(frame);
  if (!keepInterpolation) rb.setInterpolationWorldTransform(frame);
  // Kinematic and static bodies have no inverse inertia to turn with the body.
  if (body.type == BodyType::Dynamic) rb.updateInertiaTensor();
  if (rb.isInWorld()) world.updateSingleAabb(&rb);
  SyncTriggers(body);
}

void PhysicsWorld::Impl::SyncTriggers(const BodySlot& body) {
  // Most bodies have no triggers; for the others the origin is worked out once.
  if (body.attachedTriggers == 0) return;
  std::optional<btTransform> origin;
  for (uint32_t slot : body.colliders) {
    ColliderSlot& collider = colliders[slot];
    if (!collider.object) continue;
    if (!origin) origin = OriginTransform(body);
    collider.object->setWorldTransform(*origin * collider.frame *
                                       Translation(ToBt(collider.shape.center)));
    if (collider.object->getBroadphaseHandle()) world.updateSingleAabb(collider.object.get());
  }
}

void PhysicsWorld::Impl::RebuildBody(uint32_t slot) {
  BodySlot& body = bodies[slot];
  btRigidBody& rb = *body.rigidBody;
  const bool dynamic = body.type == BodyType::Dynamic;
  const bool kinematic = body.type == BodyType::Kinematic;

  const btTransform origin = OriginTransform(body);
  const btTransform previousOrigin =
      rb.getInterpolationWorldTransform() * Translation(-body.centerOfMass);
  const btVector3 oldCenter = rb.getWorldTransform().getOrigin();
  for (uint32_t collider : body.colliders) WakeTouching(collider);
  if (rb.isInWorld()) world.removeRigidBody(&rb);

  std::vector<uint32_t> solids;
  float totalVolume = 0.0f;
  btVector3 weightedCenter(0, 0, 0);
  LayerMask group = 0;
  LayerMask mask = 0;
  for (uint32_t c : body.colliders) {
    const ColliderSlot& collider = colliders[c];
    if (!collider.enabled || collider.trigger) continue;
    solids.push_back(c);
    float volume = ShapeVolume(collider.shape);
    totalVolume += volume;
    weightedCenter += (collider.frame * ToBt(collider.shape.center)) * volume;
    group |= LayerBit(collider.layer);
    mask |= matrix.Row(collider.layer);
  }
  if (body.explicitCenterOfMass) {
    body.centerOfMass = body.requestedCenterOfMass;
  } else if (solids.size() == 1) {
    // Exactly the collider's centre, so that a collider centred on its body needs no offset.
    const ColliderSlot& only = colliders[solids.front()];
    body.centerOfMass = only.frame * ToBt(only.shape.center);
  } else {
    body.centerOfMass = totalVolume > 0.0f ? weightedCenter / totalVolume : btVector3(0, 0, 0);
  }

  std::vector<SolidPart> parts;
  for (uint32_t c : solids) {
    const ColliderSlot& collider = colliders[c];
    parts.push_back({c,
                     Translation(-body.centerOfMass) * collider.frame *
                         Translation(ToBt(collider.shape.center)),
                     totalVolume > 0.0f ? body.mass * ShapeVolume(collider.shape) / totalVolume
                                        : body.mass / float(solids.size())});
  }
  btVector3 inertia = btVector3(1, 1, 1) * btScalar(0.1f * body.mass);  // a 0.5 m ball's
  if (!parts.empty()) inertia = PartsInertia(parts, colliders);
  // A single collider sitting on the centre of mass is the body's shape itself; otherwise a
  // compound places each collider (Bullet's compound costs a level of collision dispatch).
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &emptyShape;
  if (parts.size() == 1 && IsIdentity(parts.front().frame)) {
    shape = colliders[parts.front().slot].bulletShape.get();
  } else if (!parts.empty()) {
    compound = std::make_unique<btCompoundShape>(false, int(parts.size()));
    for (const SolidPart& part : parts) {
      compound->addChildShape(part.frame, colliders[part.slot].bulletShape.get());
    }
    shape = compound.get();
  }
  rb.setCollisionShape(shape);
  body.compound = std::move(compound);

  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  if (dynamic) {
    rb.setMassProps(body.mass, inertia);
  } else {
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.updateInertiaTensor();  // none from now on: placing the body leaves it alone
  }
  if (dynamic && body.useGravity) {
    rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(world.getGravity());
  } else {
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
  }
  const RotationLock& lock = body.freezeRotation;
  rb.setAngularFactor(btVector3(lock.x ? 0 : 1, lock.y ? 0 : 1, lock.z ? 0 : 1));

  PlaceBody(body, origin, false);
  rb.setInterpolationWorldTransform(previousOrigin * Translation(body.centerOfMass));
  // The velocity of the (possibly moved) centre of mass.
  rb.setLinearVelocity(
      rb.getLinearVelocity() +
      rb.getAngularVelocity().cross(rb.getWorldTransform().getOrigin() - oldCenter));

  if (kinematic) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else if (dynamic) {
    rb.forceActivationState(body.sleepAllowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    rb.setDeactivationTime(0);
  } else {
    rb.forceActivationState(ISLAND_SLEEPING);
  }
  world.addRigidBody(&rb, int(group), int(mask));
  UpdateJointFrames(slot);
}

}  // namespace platform
