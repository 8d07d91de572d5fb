#pragma once

#include <string>
#include <vector>

#include "characters/damage_info.h"
#include "platform/assets/field_builder.h"
#include "platform/scene/component.h"

class EffectSpawner;

// A prop that explodes on request: it plays its effects and sound, hurts what can be hurt
// within its blast radius, and removes itself after a short game-time delay.
class ExplosionObject : public platform::Component {
 public:
  void DestroyObject();

  template <class F>
  static void Reflect(F& f) {
    f.Field("_explosionEffects", &ExplosionObject::_explosionEffects)
        .Field("_destroyObjectDelay", &ExplosionObject::_destroyObjectDelay)
        .Field("_destroySoundName", &ExplosionObject::_destroySoundName)
        .Field("_blastRadius", &ExplosionObject::_blastRadius,
               platform::FieldRange::Between(0, 10000))
        .Field("_blastDamage", &ExplosionObject::_blastDamage);
  }

 private:
  // Each character within the radius (or other damageable thing) takes the blast once, at its
  // part nearest to the centre, pushed away from the centre.
  void Blast();

  std::vector<platform::Ref<EffectSpawner>> _explosionEffects;
  float _destroyObjectDelay = 0.5f;
  std::string _destroySoundName;
  // 0: the explosion hurts nothing.
  float _blastRadius = 0.0f;
  // Damage and push force of the blast; the direction is set per target.
  DamageInfo _blastDamage;
};
