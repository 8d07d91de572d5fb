#pragma once

#include "characters/damage_info.h"
#include "platform/assets/field_builder.h"
#include "platform/scene/component.h"

namespace platform {
class Collider;
class GameObject;
struct Collision;
}  // namespace platform

// A fired bullet. Each frame it looks a short way ahead along its forward axis for a ragdoll
// part; the first ragdoll part seen ahead, or the first collider it touches, gets its damage
// record when it can be hurt, and the bullet removes itself either way. Subclasses move it
// after the look-ahead.
//
// A bullet moved by its transform on a kinematic body touches static walls only when its
// collider is a trigger (physics pairs a kinematic body with a static one only then), so a
// trigger's entry counts as a touch as well as a contact does.
class BulletBase : public platform::Component {
 public:

  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_speed", &BulletBase::_speed, platform::FieldRange::Between(0, 10000))
        .Field("_damageInfo", &BulletBase::_damageInfo)
        .Field("_raycastDistance", &BulletBase::_raycastDistance,
               platform::FieldRange::Between(0, 10000));
  }

 protected:
  // Damages the object when it can be hurt, then removes this bullet in every case.
  void TryDamage(platform::GameObject* object);
  float Speed() const { return _speed; }

 private:
  float _speed = 10.0f;
  DamageInfo _damageInfo;
  float _raycastDistance = 0.5f;
};
