#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics_world/physics_world.h"

namespace platform {

// One body part of a ragdoll: a capsule on a rigid body, jointed to its parent part.
struct RagdollMuscleDesc {
  std::string name;
  float radius = 0.1f;
  float cylinderHeight = 0.2f;  // the straight part between the two caps
  Axis axis = Axis::Y;          // the capsule's axis in the part's frame
  float mass = 1.0f;
  // The part's node pose relative to the puppet's root, in the bind pose.
  Vector3 position{};
  Quaternion rotation{};
  // Index of an earlier muscle; -1 for the root part, which has no joint.
  int parent = -1;
  // The joint to the parent, its frame given relative to the root in the bind pose (the frame is
  // shared by both parts there). Limits in degrees as in JointDesc.
  JointType joint = JointType::ConeTwist;
  Vector3 jointPosition{};
  Quaternion jointRotation{};
  float swing1 = 30.0f;
  float swing2 = 30.0f;
  float twist = 20.0f;
  float lowerLimit = -90.0f;
  float upperLimit = 0.0f;
};

struct RagdollDesc {
  std::vector<RagdollMuscleDesc> muscles;
  int layer = 0;
  float linearDamping = 0.05f;
  float angularDamping = 0.85f;
  float friction = 0.6f;
  // False keeps the parts awake once the puppet is dead.
  bool sleepAllowed = true;
};

struct RagdollMuscle {
  std::string name;
  BodyHandle body;
  ColliderHandle collider;
  JointHandle joint;  // to the parent; none for the root part
  int parent = -1;
};

// A jointed ragdoll whose parts follow an animated pose while it is alive (kinematic bodies moved
// to the targets of each step, so they push what they touch and carry their velocity) and that
// goes limp when killed (dynamic bodies under gravity, starting with the velocity of the
// animation). Jointed parts never collide with each other. The puppet owns its bodies and must be
// destroyed before its world.
class RagdollPuppet {
 public:
  // Builds the parts in the bind pose placed at the root pose, alive. Muscles whose parent index
  // is not an earlier muscle are reported and get no joint.
  RagdollPuppet(PhysicsWorld& world, const RagdollDesc& desc, Vector3 rootPosition = {},
                Quaternion rootRotation = {});
  ~RagdollPuppet();
  RagdollPuppet(const RagdollPuppet&) = delete;
  RagdollPuppet& operator=(const RagdollPuppet&) = delete;

  const std::vector<RagdollMuscle>& Muscles() const { return muscles_; }
  int MuscleCount() const { return int(muscles_.size()); }
  // Index of the named muscle, or -1.
  int FindMuscle(std::string_view name) const;
  bool IsAlive() const { return alive_; }

  // While alive: where a part's node is to be after the next step (world pose). Ignored once dead.
  void SetMuscleTarget(int muscle, Vector3 position, Quaternion rotation);
  // While alive: every part to its bind pose under a root that moves there during the next step.
  void SetRootTarget(Vector3 rootPosition, Quaternion rootRotation);
  // Places every part at its bind pose under the root, at rest (alive or dead).
  void Teleport(Vector3 rootPosition, Quaternion rootRotation);
  // Goes limp for good; calling it again changes nothing.
  void Kill();
  void ApplyImpulse(int muscle, Vector3 impulse);
  void SetSleepAllowed(bool allowed);

 private:
  bool CheckedIndex(int muscle, std::string_view operation) const;

  PhysicsWorld& world_;
  std::vector<RagdollMuscle> muscles_;
  std::vector<Vector3> bindPositions_;
  std::vector<Quaternion> bindRotations_;
  bool alive_ = true;
};

}  // namespace platform
