#include "ui/framework/state_machine_custom_behaviour.h"

#include <memory>

#include "platform/assets/type_registry.h"

void StateMachineCustomBehaviour::Register(platform::TypeRegistry& registry) {
  registry.RegisterStateBehaviour(kTypeName, [](const nlohmann::json&) {
    return std::make_unique<StateMachineCustomBehaviour>();
  });
}
