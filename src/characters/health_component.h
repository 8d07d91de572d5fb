#pragma once

#include "characters/damage_info.h"
#include "characters/i_character_controller.h"
#include "platform/assets/field_builder.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

// Hit points of a character. Death is one-way: once health is at or below 0, damage is
// ignored, so OnKilled is raised once.
class HealthComponent : public platform::Component, public ICharacterController {
 public:
  platform::Event<int> OnHealthChanged;
  platform::Event<DamageInfo> OnKilled;

  bool IsAlive() const { return _currentHealth > 0; }
  int CurrentHealth() const { return _currentHealth; }
  // Stores the value and raises OnHealthChanged with it.
  void SetCurrentHealth(int value);

  // Health back to the start value.
  void Initialize() override;
  void Disable() override {}

  void Damage(DamageInfo info);
  // Damage equal to the present health: a living character always dies from it.
  void Kill(DamageInfo info);

  template <class F>
  static void Reflect(F& f) {
    f.Field("_startHealth", &HealthComponent::_startHealth, platform::FieldRange::AtLeast(1));
  }

 private:
  int _startHealth = 10;
  int _currentHealth = 0;
};
