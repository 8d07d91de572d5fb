// PhysicsWorld: cone-twist and hinge joints between two bodies.

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/physics_world/bullet_world.h"

namespace platform {

namespace {

// Bullet's hinge turns about the frame's z axis and measures A relative to B; ours measures B
// relative to A about x. Mapping Bullet's z onto -x does both.
const btTransform& HingeAxisFix() {
  // A turn of -90 degrees about y carries (0, 0, 1) to (-1, 0, 0), which is the mapping wanted.
  // The value is built on the first call and shared by later ones.
  static const btTransform fix(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
  return fix;
}

// The joint frame on a body, relative to the body's centre of mass as Bullet wants it.
btTransform BulletFrame(const BodySlot& body, Vector3 anchor, Quaternion rotation, JointType type) {
  // Moves the anchor from the body's origin to its centre of mass: with the centre at (0, 1, 0),
  // an anchor at (0, 3, 0) lands at (0, 2, 0).
  btTransform frame = Translation(-body.centerOfMass) * ToBt(anchor, rotation);
  // Multiplying on the right turns the axes within the joint frame and leaves the anchor where it
  // is.
  return type == JointType::Hinge ? frame * HingeAxisFix() : frame;
}

btScalar Radians(float degrees) {
  return btScalar(degrees * Mathf::Deg2Rad);
}

}  // namespace

// Recomputes the frames from the stored description, which stays relative to the bodies' origins,
// so they come out right for the current centres of mass. Both sides are rebuilt because setFrames
// takes the pair.
void PhysicsWorld::Impl::UpdateJointFrames(uint32_t bodySlot) {
  for (uint32_t slot : bodies[bodySlot].joints) {
    JointSlot& joint = joints[slot];
    const JointDesc& d = joint.desc;
    btTransform a = BulletFrame(bodies[joint.bodyA], d.anchorA, d.frameA, d.type);
    btTransform b = BulletFrame(bodies[joint.bodyB], d.anchorB, d.frameB, d.type);
    if (d.type == JointType::Hinge) {
      // The stored type tells which Bullet class CreateJoint built, so the cast must follow it.
      static_cast<btHingeConstraint*>(joint.constraint.get())->setFrames(a, b);
    } else {
      static_cast<btConeTwistConstraint*>(joint.constraint.get())->setFrames(a, b);
    }
  }
}

// The slot is released last: the reference points into it, and both bodies must drop its index
// before another joint can take it over.
void PhysicsWorld::Impl::DestroyJointSlot(uint32_t slot) {
  JointSlot& joint = joints[slot];
  world.removeConstraint(joint.constraint.get());
  std::erase(bodies[joint.bodyA].joints, slot);
  std::erase(bodies[joint.bodyB].joints, slot);
  joints.Release(slot);
}

JointHandle PhysicsWorld::CreateJoint(const JointDesc& desc) {
  Impl& w = *impl_;
  BodySlot* a = w.FindBody(desc.bodyA, "CreateJoint");
  BodySlot* b = w.FindBody(desc.bodyB, "CreateJoint");
  // Both handles are looked up before this test, so two bad ones give two warnings.
  if (a == nullptr || b == nullptr) return {};
  if (a == b) {
    Log::Warning("physics world: CreateJoint needs two different bodies; no joint created");
    return {};
  }
  if (!IsFinite(desc.anchorA) || !IsFinite(desc.anchorB)) {
    Log::Warning("physics world: CreateJoint got a non-finite anchor; no joint created");
    return {};
  }
  // The corrected rotations are kept in the slot too, since UpdateJointFrames builds from that
  // copy later on.
  JointDesc checked = desc;
  checked.frameA = CheckedRotation(desc.frameA, "CreateJoint");
  checked.frameB = CheckedRotation(desc.frameB, "CreateJoint");
  btTransform frameA = BulletFrame(*a, checked.anchorA, checked.frameA, checked.type);
  btTransform frameB = BulletFrame(*b, checked.anchorB, checked.frameB, checked.type);
  std::unique_ptr<btTypedConstraint> constraint;
  if (checked.type == JointType::Hinge) {
    auto hinge = std::make_unique<btHingeConstraint>(*a->rigidBody, *b->rigidBody, frameA, frameB);
    // Bullet takes radians: limits of -90 and 90 become about -1.57 and 1.57.
    hinge->setLimit(Radians(checked.lowerLimit), Radians(checked.upperLimit));
    constraint = std::move(hinge);
  } else {
    auto cone =
        std::make_unique<btConeTwistConstraint>(*a->rigidBody, *b->rigidBody, frameA, frameB);
    cone->setLimit(Radians(checked.swing1), Radians(checked.swing2), Radians(checked.twist));
    constraint = std::move(cone);
  }
  // Bullet's flag asks whether to disable collisions between the two bodies, hence the negation.
  w.world.addConstraint(constraint.get(), !checked.connectedBodiesCollide);

  const uint32_t slot = w.joints.Acquire();
  JointSlot& joint = w.joints[slot];
  joint.desc = checked;
  joint.bodyA = desc.bodyA.index;
  joint.bodyB = desc.bodyB.index;
  joint.constraint = std::move(constraint);
  // Both bodies list the joint, so a change to either one reaches it in UpdateJointFrames.
  w.bodies[joint.bodyA].joints.push_back(slot);
  w.bodies[joint.bodyB].joints.push_back(slot);
  // Joined bodies that already touch stop pairing only once their pair is rebuilt.
  if (!checked.connectedBodiesCollide) {
    // Rebuilding one side is enough, because the pair belongs to both bodies.
    w.RebuildBody(joint.bodyA);
  }
  return {slot, joint.generation};
}

void PhysicsWorld::DestroyJoint(JointHandle handle) {
  if (!impl_->joints.IsLive(handle.index, handle.generation)) {
    Log::Warning(
        "physics world: DestroyJoint on a joint that does not exist (destroyed, or never "
        "created)");
    return;
  }
  const JointSlot& joint = impl_->joints[handle.index];
  // Copied out first: DestroyJointSlot gives up the slot that the reference points to.
  const uint32_t bodyA = joint.bodyA;
  const bool keptApart = !joint.desc.connectedBodiesCollide;
  impl_->DestroyJointSlot(handle.index);
  // The bodies it kept apart had no pair: rebuilding one pairs them again where they overlap.
  if (keptApart) impl_->RebuildBody(bodyA);
}

bool PhysicsWorld::IsValid(JointHandle joint) const {
  return impl_->joints.IsLive(joint.index, joint.generation);
}

// Degrees by which B is turned relative to A, thanks to the axis mapping in BulletFrame. Dead
// handles and cone-twist joints also give 0, so the value alone does not tell them from a hinge at
// rest.
float PhysicsWorld::HingeAngle(JointHandle handle) const {
  const JointSlot* joint = impl_->joints.Find(handle.index, handle.generation);
  if (joint == nullptr) {
    Log::Warning(
        "physics world: HingeAngle on a joint that does not exist (destroyed, or never "
        "created)");
    return 0.0f;
  }
  if (joint->desc.type != JointType::Hinge) return 0.0f;
  auto* hinge = static_cast<btHingeConstraint*>(joint->constraint.get());
  return float(hinge->getHingeAngle()) * Mathf::Rad2Deg;
}

}  // namespace platform
