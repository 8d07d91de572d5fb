/*
 * Turns a ragdoll description into kinematic capsules linked by joints, and drives them until Kill
 * makes them dynamic. The constructor stores the bind pose beside the muscles, index for index;
 * SetRootTarget and Teleport rebuild world poses from it. While alive_ holds, targets set before a
 * world step move the parts; afterwards the simulation does, and targets are ignored.
 */
#include "platform/physics_world/ragdoll_puppet.h"

#include <string>

#include "platform/log/log.h"

namespace platform {

RagdollPuppet::RagdollPuppet(PhysicsWorld& world, const RagdollDesc& desc, Vector3 rootPosition,
                             Quaternion rootRotation)
    : world_(world) {
  if (desc.muscles.empty()) Log::Warning("ragdoll: the description has no muscles");
  for (size_t i = 0; i < desc.muscles.size(); ++i) {
    const RagdollMuscleDesc& m = desc.muscles[i];
    RagdollMuscle muscle;
    muscle.name = m.name;
    muscle.parent = m.parent;
    Vector3 position = rootPosition + rootRotation * m.position;
    Quaternion rotation = rootRotation * m.rotation;
    muscle.body = world.CreateBody({.type = BodyType::Kinematic,
                                    .mass = m.mass,
                                    .position = position,
                                    .rotation = rotation,
                                    .linearDamping = desc.linearDamping,
                                    .angularDamping = desc.angularDamping,
                                    .friction = desc.friction,
                                    .sleepAllowed = desc.sleepAllowed});
    // The shape takes the full height, so both caps are added: cylinder 0.3 and radius 0.06 give
    // 0.42.
    muscle.collider = world.CreateCollider(
        {.shape = ColliderShape::Capsule(m.radius, m.cylinderHeight + 2.0f * m.radius, m.axis),
         .body = muscle.body,
         .layer = desc.layer});
    // The parent's body must already exist when the joint is made, so a muscle naming itself or a
    // later one becomes a part without a joint, like the root.
    if (m.parent >= int(i) || m.parent < -1) {
      Log::Warning("ragdoll: muscle \"" + m.name + "\" (" + std::to_string(i) + ") names parent " +
                   std::to_string(m.parent) + ", which is no earlier muscle; it gets no joint");
      muscle.parent = -1;
    }
    if (muscle.parent >= 0) {
      const RagdollMuscleDesc& p = desc.muscles[size_t(muscle.parent)];
      // The joint is described relative to the root, but the world wants it in the frames of both
      // bodies. With unrotated parts at y = 1.3 (parent) and 1.005 (child) and a pivot at 1.15,
      // the anchors are y = -0.15 and 0.145. The root pose cancels out, so it is not needed here.
      Quaternion toParent = Quaternion::Inverse(p.rotation);
      Quaternion toChild = Quaternion::Inverse(m.rotation);
      muscle.joint = world.CreateJoint({.type = m.joint,
                                        .bodyA = muscles_[size_t(muscle.parent)].body,
                                        .bodyB = muscle.body,
                                        .anchorA = toParent * (m.jointPosition - p.position),
                                        .frameA = toParent * m.jointRotation,
                                        .anchorB = toChild * (m.jointPosition - m.position),
                                        .frameB = toChild * m.jointRotation,
                                        .swing1 = m.swing1,
                                        .swing2 = m.swing2,
                                        .twist = m.twist,
                                        .lowerLimit = m.lowerLimit,
                                        .upperLimit = m.upperLimit,
                                        .connectedBodiesCollide = false});
    }
    muscles_.push_back(muscle);
    bindPositions_.push_back(m.position);
    bindRotations_.push_back(m.rotation);
  }
}

RagdollPuppet::~RagdollPuppet() {
  for (const RagdollMuscle& muscle : muscles_) {
    // A body may already have been destroyed through the world, hence the check. Colliders and
    // joints go with their bodies.
    if (world_.IsValid(muscle.body)) world_.DestroyBody(muscle.body);
  }
}

int RagdollPuppet::FindMuscle(std::string_view name) const {
  for (size_t i = 0; i < muscles_.size(); ++i) {
    // With duplicate names the earliest muscle wins.
    if (muscles_[i].name == name) return int(i);
  }
  return -1;
}

bool RagdollPuppet::CheckedIndex(int muscle, std::string_view operation) const {
  if (muscle >= 0 && muscle < MuscleCount()) return true;
  Log::Warning("ragdoll: " + std::string(operation) + " got muscle " + std::to_string(muscle) +
               " of " + std::to_string(MuscleCount()));
  return false;
}

void RagdollPuppet::SetMuscleTarget(int muscle, Vector3 position, Quaternion rotation) {
  // Testing alive_ first keeps a dead puppet silent even for a bad index.
  if (!alive_ || !CheckedIndex(muscle, "SetMuscleTarget")) return;
  world_.SetKinematicTarget(muscles_[size_t(muscle)].body, position, rotation);
}

void RagdollPuppet::SetRootTarget(Vector3 rootPosition, Quaternion rootRotation) {
  // Without this check the bodies of a dead puppet, now dynamic, would be teleported to the
  // animated pose.
  if (!alive_) return;
  for (size_t i = 0; i < muscles_.size(); ++i) {
    world_.SetKinematicTarget(muscles_[i].body, rootPosition + rootRotation * bindPositions_[i],
                              rootRotation * bindRotations_[i]);
  }
}

void RagdollPuppet::Teleport(Vector3 rootPosition, Quaternion rootRotation) {
  for (size_t i = 0; i < muscles_.size(); ++i) {
    BodyHandle body = muscles_[i].body;
    world_.SetPose(body, rootPosition + rootRotation * bindPositions_[i],
                   rootRotation * bindRotations_[i]);
    // SetPose keeps the velocity of a dynamic body, so it is cleared separately to leave a dead
    // puppet at rest.
    world_.SetLinearVelocity(body, {});
    world_.SetAngularVelocity(body, {});
  }
}

void RagdollPuppet::Kill() {
  if (!alive_) return;
  alive_ = false;
  // The switch carries over the velocity of the last kinematic motion, so the fall continues the
  // animation.
  for (const RagdollMuscle& muscle : muscles_) world_.SetKinematic(muscle.body, false);
}

void RagdollPuppet::ApplyImpulse(int muscle, Vector3 impulse) {
  if (!CheckedIndex(muscle, "ApplyImpulse")) return;
  // Kinematic bodies ignore impulses, so this has an effect only after Kill; to knock a living
  // puppet over, call Kill first.
  world_.AddForce(muscles_[size_t(muscle)].body, impulse, ForceMode::Impulse);
}

void RagdollPuppet::SetSleepAllowed(bool allowed) {
  for (const RagdollMuscle& muscle : muscles_) world_.SetSleepAllowed(muscle.body, allowed);
}

}  // namespace platform
