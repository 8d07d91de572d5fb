#pragma once

#include "characters/damage_info.h"
#include "characters/i_character_controller.h"
#include "platform/physics_world/physics_descs.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace platform {
class Puppet;
}

// The character's ragdoll. On death it kills the puppet, stops its parts and then pushes the
// part that was hit (or the first part) with the fatal hit, one frame apart each.
class PuppetController : public platform::Component, public ICharacterController {
 public:
  platform::Puppet* Puppet() const;

  void Initialize() override {}
  void Disable() override {}

  // Starts the death routine on this object.
  void OnDeath(DamageInfo info);
  // Every part non-kinematic and at rest.
  void SetMusclesVelocityToZero();
  // The puppet goes limp at once.
  void Kill();
  // Pushes info.Body, or the first part when there is none, by Direction x Force.
  void AddForceBody(const DamageInfo& info, platform::ForceMode mode);

  template <class F>
  static void Reflect(F& f) {
    f.Field("_puppet", &PuppetController::_puppet);
  }

 private:
  platform::Routine DeathRoutine(DamageInfo info);

  platform::Ref<platform::Puppet> _puppet;
};
