#pragma once

#include <string>
#include <vector>

#include "platform/assets/field_builder.h"
#include "platform/assets/field_codec.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_field_codecs.h"
#include "platform/physics_world/ragdoll_puppet.h"

namespace platform {

// One body part of a puppet as designer data: a capsule on a rigid body, jointed to its parent
// part, following a node of the animated skeleton. Poses are relative to the puppet's object in
// the bind pose (the joint frame is shared by both parts there).
struct PuppetMuscleData {
  std::string name;
  std::string target;  // the node it follows, searched under the target root; empty: `name`
  float radius = 0.1f;
  float cylinderHeight = 0.2f;  // the straight part between the caps
  int direction = 1;            // the capsule's axis: 0 = x, 1 = y, 2 = z
  float mass = 1.0f;
  Vector3 position{};
  Quaternion rotation{};
  std::string parent;  // an earlier muscle's name; empty for the root part
  JointType joint = JointType::ConeTwist;
  Vector3 jointPosition{};
  Quaternion jointRotation{};  // the joint's x axis is the twist (cone) or hinge axis
  float swing1 = 30.0f;
  float swing2 = 30.0f;
  float twist = 20.0f;
  float lowerLimit = -90.0f;
  float upperLimit = 0.0f;

  template <class F>
  static void Reflect(F& f) {
    f.Field("name", &PuppetMuscleData::name);
    f.Field("target", &PuppetMuscleData::target);
    f.Field("radius", &PuppetMuscleData::radius);
    f.Field("cylinderHeight", &PuppetMuscleData::cylinderHeight);
    f.Field("direction", &PuppetMuscleData::direction);
    f.Field("mass", &PuppetMuscleData::mass, FieldRange::Between(0, 1e9));
    f.Field("position", &PuppetMuscleData::position);
    f.Field("rotation", &PuppetMuscleData::rotation);
    f.Field("parent", &PuppetMuscleData::parent);
    f.Field("joint", &PuppetMuscleData::joint);
    f.Field("jointPosition", &PuppetMuscleData::jointPosition);
    f.Field("jointRotation", &PuppetMuscleData::jointRotation);
    f.Field("swing1", &PuppetMuscleData::swing1);
    f.Field("swing2", &PuppetMuscleData::swing2);
    f.Field("twist", &PuppetMuscleData::twist);
    f.Field("lowerLimit", &PuppetMuscleData::lowerLimit);
    f.Field("upperLimit", &PuppetMuscleData::upperLimit);
  }
};

// The muscles of a puppet: the standard humanoid (data: "humanoid") or a list of parts (data: a
// list of PuppetMuscleData objects).
struct PuppetMuscles {
  bool humanoid = false;
  std::vector<PuppetMuscleData> list;

  bool Empty() const { return !humanoid && list.empty(); }
  // The ragdoll these muscles describe (the humanoid's parts target nodes named as its parts),
  // with the names of the nodes the parts follow. Parents that name no earlier muscle are
  // reported (naming `owner`) and the part gets no joint.
  RagdollDesc Describe(std::vector<std::string>& targets, const std::string& owner) const;
};

// "humanoid", or a list of muscles. An empty list, a muscle without a name, a repeated name or a
// parent that names no earlier muscle is reported.
template <>
struct FieldCodec<PuppetMuscles> : PlainFieldCodec {
  static bool Load(PuppetMuscles& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
