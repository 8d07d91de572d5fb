#pragma once

#include "platform/animation/state_machine_behaviour.h"
#include "platform/events/event.h"

namespace platform {
class TypeRegistry;
}

// Attached to animator states: raises OnStateExitEvent each time the animator leaves a state
// that carries it. Screens listen to it to learn when their hide animation has ended.
class StateMachineCustomBehaviour final : public platform::StateMachineBehaviour {
 public:
  static constexpr const char* kTypeName = "StateMachineCustomBehaviour";

  platform::Event<> OnStateExitEvent;

  void OnStateExit(platform::Animator&) override { OnStateExitEvent.Invoke(); }

  // Makes the behaviour available to animator controllers under kTypeName.
  static void Register(platform::TypeRegistry& registry);
};
