#pragma once

#include "platform/animation/state_machine_behaviour.h"

namespace platform {
class TypeRegistry;
}

// Attached to the jump states of an animator: its bool "IsJump" is true while the animator is
// in such a state.
class JumpStateMachine final : public platform::StateMachineBehaviour {
 public:
  static constexpr const char* kTypeName = "JumpStateMachine";
  static constexpr const char* kIsJump = "IsJump";

  void OnStateEnter(platform::Animator& animator) override;
  void OnStateExit(platform::Animator& animator) override;

  // Makes the behaviour available to animator controllers under kTypeName.
  static void Register(platform::TypeRegistry& registry);
};
