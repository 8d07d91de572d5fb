#include "characters/jump_state_machine.h"

#include <memory>

#include "platform/animation/animator.h"
#include "platform/assets/type_registry.h"

void JumpStateMachine::OnStateEnter(platform::Animator& animator) {
  animator.SetBool(kIsJump, true);
}

void JumpStateMachine::OnStateExit(platform::Animator& animator) {
  animator.SetBool(kIsJump, false);
}

void JumpStateMachine::Register(platform::TypeRegistry& registry) {
  registry.RegisterStateBehaviour(
      kTypeName, [](const nlohmann::json&) { return std::make_unique<JumpStateMachine>(); });
}
