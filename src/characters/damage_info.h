#pragma once

#include "platform/assets/field_builder.h"
#include "platform/math/vector3.h"
#include "platform/scene/object.h"

namespace platform {
class Rigidbody;
}

// The payload of every hit and death: hit points to remove, the push given to the ragdoll on
// death, its direction and, when the hit is tied to a body part, that part's rigid body.
struct DamageInfo {
  int Damage = 0;
  float Force = 0.0f;
  platform::Vector3 Direction;
  platform::Ref<platform::Rigidbody> Body;

  template <class F>
  static void Reflect(F& f) {
    f.Field("Damage", &DamageInfo::Damage, platform::FieldRange::AtLeast(0))
        .Field("Force", &DamageInfo::Force, platform::FieldRange::Between(0, 100000))
        .Field("Direction", &DamageInfo::Direction)
        .Field("Body", &DamageInfo::Body);
  }
};
