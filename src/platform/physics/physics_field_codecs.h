#pragma once

// How designer data spells the physics types that components and settings carry.

#include "platform/assets/enum_names.h"
#include "platform/assets/field_codec.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/physics_world/physics_descs.h"

namespace platform {

// A layer mask: a list of layer names (["Ground", "Ragdoll"]) or the bits as a number.
template <>
struct FieldCodec<LayerMask> : PlainFieldCodec {
  static bool Load(LayerMask& out, const nlohmann::json& j, LoadContext& ctx);
};

// Frozen rotation axes: true / false for all three, or {"x": true, "z": true}.
template <>
struct FieldCodec<RotationLock> : PlainFieldCodec {
  static bool Load(RotationLock& out, const nlohmann::json& j, LoadContext& ctx);
};

template <>
struct EnumNames<JointType> {
  static constexpr EnumName<JointType> kNames[] = {{"ConeTwist", JointType::ConeTwist},
                                                   {"Hinge", JointType::Hinge}};
};

}  // namespace platform
