/*
 * Builds a ragdoll description as plain data: Part fills in a capsule, ConeTwist or Hinge adds the
 * joint to its parent, and the list at the end combines them. No world or body is touched here;
 * RagdollPuppet turns the result into bodies and joints. Positions, pivots and joint frames are
 * relative to the root in the bind pose.
 */
#include "platform/physics_world/ragdoll_humanoid.h"

namespace platform {

namespace {

// Twist axis (the joint frame's x) along the child part: up the spine, down the limbs.
const Quaternion kUp = Quaternion::AngleAxis(90, Vector3::forward());
const Quaternion kDown = Quaternion::AngleAxis(-90, Vector3::forward());
// Knees turn about -x so that the same -120..0 range folds the shin backwards.
const Quaternion kKnee = Quaternion::AngleAxis(180, Vector3::up());

// The cylinder length leaves out the caps, which the puppet adds as one radius at both ends: a
// shin of radius 0.06 and cylinder 0.3 centred at 0.25 spans 0.04..0.46.
RagdollMuscleDesc Part(const char* name, float radius, float cylinder, Vector3 position,
                       int parent) {
  RagdollMuscleDesc muscle;
  muscle.name = name;
  muscle.radius = radius;
  muscle.cylinderHeight = cylinder;
  muscle.position = position;
  muscle.parent = parent;
  return muscle;
}

// One swing value for both directions makes the cone round.
RagdollMuscleDesc ConeTwist(RagdollMuscleDesc muscle, Vector3 pivot, Quaternion frame, float swing,
                            float twist) {
  muscle.joint = JointType::ConeTwist;
  muscle.jointPosition = pivot;
  muscle.jointRotation = frame;
  muscle.swing1 = swing;
  muscle.swing2 = swing;
  muscle.twist = twist;
  return muscle;
}

RagdollMuscleDesc Hinge(RagdollMuscleDesc muscle, Vector3 pivot, Quaternion frame) {
  muscle.joint = JointType::Hinge;
  muscle.jointPosition = pivot;
  muscle.jointRotation = frame;
  muscle.lowerLimit = -120.0f;
  muscle.upperLimit = 0.0f;
  return muscle;
}

}  // namespace

RagdollDesc HumanoidRagdollDesc() {
  // Heights (capsule spans): shins 0.04..0.46, thighs 0.46..0.90, pelvis 0.75..1.25,
  // spine 0.95..1.55, head 1.55..1.80, upper arms 1.15..1.45, forearms 0.86..1.15.
  RagdollDesc desc;
  // Parents are indices into this list, so inserting or reordering entries means renumbering. The
  // joints exempt just the parts they join from colliding, so other neighbours need a gap: thighs
  // at x = -0.1 and 0.1 with radius 0.07 leave 0.06.
  desc.muscles = {
      Part("pelvis", 0.15f, 0.2f, {0, 1.0f, 0}, -1),
      ConeTwist(Part("spine", 0.15f, 0.3f, {0, 1.25f, 0}, 0), {0, 1.15f, 0}, kUp, 30, 20),
      ConeTwist(Part("head", 0.1f, 0.05f, {0, 1.675f, 0}, 1), {0, 1.55f, 0}, kUp, 40, 40),
      ConeTwist(Part("leftUpperArm", 0.05f, 0.2f, {-0.22f, 1.3f, 0}, 1), {-0.22f, 1.45f, 0}, kDown,
                80, 45),
      Hinge(Part("leftForearm", 0.045f, 0.2f, {-0.22f, 1.005f, 0}, 3), {-0.22f, 1.15f, 0}, {}),
      ConeTwist(Part("rightUpperArm", 0.05f, 0.2f, {0.22f, 1.3f, 0}, 1), {0.22f, 1.45f, 0}, kDown,
                80, 45),
      Hinge(Part("rightForearm", 0.045f, 0.2f, {0.22f, 1.005f, 0}, 5), {0.22f, 1.15f, 0}, {}),
      ConeTwist(Part("leftThigh", 0.07f, 0.3f, {-0.1f, 0.68f, 0}, 0), {-0.1f, 0.9f, 0}, kDown, 50,
                20),
      Hinge(Part("leftShin", 0.06f, 0.3f, {-0.1f, 0.25f, 0}, 7), {-0.1f, 0.46f, 0}, kKnee),
      ConeTwist(Part("rightThigh", 0.07f, 0.3f, {0.1f, 0.68f, 0}, 0), {0.1f, 0.9f, 0}, kDown, 50,
                20),
      Hinge(Part("rightShin", 0.06f, 0.3f, {0.1f, 0.25f, 0}, 9), {0.1f, 0.46f, 0}, kKnee),
  };
  return desc;
}

}  // namespace platform
