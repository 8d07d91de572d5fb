#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/puppet_muscle_data.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/component.h"

namespace platform {

// One built muscle of a puppet.
struct PuppetMuscle {
  std::string name;
  Ref<Rigidbody> rigidbody;
  Ref<Transform> target;  // the skeleton node it follows; none when it follows none
  Ref<GameObject> gameObject;
};

// A ragdoll as scene objects: each muscle is a child object of the puppet's object (named as
// the muscle, on the muscle layer, "Ragdoll" by default) with a Rigidbody, a CapsuleCollider and,
// but for the root part, a joint to its parent part (HingeJoint or ConeTwistJoint; jointed parts
// do not collide).
//
// Alive, the muscles are kinematic and each follows its target node (found by name under the
// target root) at every fixed step, keeping the offset it had to the node when built; they push
// what they touch. Kill() makes them dynamic: the ragdoll goes limp, starting with the velocity
// of the animation, and from then on each target node follows its muscle after every frame's
// animation (LateUpdate). Without a target root the muscles keep their bind pose under the
// puppet's object while alive.
//
// The muscles are built when the component is first enabled, from its settings; changed
// settings apply at Rebuild(). Dead muscles under a moving puppet object move with it (a moved
// transform teleports a body): place the puppet where it stays put after death, or keep its
// object still. Copying a live puppet's object copies its built muscles too: make puppets from
// templates, whose muscles are built only in the copies.
class Puppet : public Component {
 public:
  Puppet() = default;
  // Copies the settings; the copy builds muscles of its own.
  Puppet(const Puppet& other);

  const std::vector<PuppetMuscle>& Muscles() const { return muscles_; }
  // The muscle with that name, or null.
  const PuppetMuscle* FindMuscle(std::string_view name) const;
  bool IsAlive() const { return alive_; }
  // Goes limp for good (a puppet killed before its muscles are built builds them limp);
  // calling it again changes nothing.
  void Kill();
  bool SleepAllowed() const { return sleepAllowed_; }
  // Whether the dead muscles may fall asleep when at rest; applies at once.
  void SetSleepAllowed(bool allowed);

  void SetMuscleData(PuppetMuscles muscles) { muscleData_ = std::move(muscles); }
  void SetTargetRoot(Transform* root) { targetRoot_ = root; }
  void SetDamping(float linear, float angular);
  void SetFriction(float friction) { friction_ = friction; }
  // Destroys the muscles and builds them again from the settings, alive, in the bind pose
  // (when the component is active; otherwise when it is next enabled).
  void Rebuild();

  void OnEnable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("muscles", &Puppet::muscleData_);
    f.Field("targetRoot", &Puppet::targetRoot_);
    f.Field("layer", &Puppet::layer_);
    f.Field("linearDamping", &Puppet::linearDamping_);
    f.Field("angularDamping", &Puppet::angularDamping_);
    f.Field("friction", &Puppet::friction_);
    f.Field("sleepAllowed", &Puppet::sleepAllowed_);
  }

 private:
  // A muscle's pose relative to its target node.
  struct Offset {
    Vector3 position;
    Quaternion rotation;
  };

  void Build();
  void DestroyMuscles(bool now);
  std::string Path() const;

  PuppetMuscles muscleData_;
  Ref<Transform> targetRoot_;
  std::string layer_ = "Ragdoll";
  float linearDamping_ = 0.05f;
  float angularDamping_ = 0.85f;
  float friction_ = 0.6f;
  bool sleepAllowed_ = true;

  bool built_ = false;
  bool alive_ = true;
  std::vector<PuppetMuscle> muscles_;
  std::vector<Offset> offsets_;    // by muscle
  std::vector<size_t> pullOrder_;  // muscles with targets, outer nodes first
};

}  // namespace platform
