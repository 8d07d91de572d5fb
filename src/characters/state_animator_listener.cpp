#include "characters/state_animator_listener.h"

#include <nlohmann/json.hpp>

#include "core/events/events_manager.h"
#include "platform/assets/type_registry.h"
#include "platform/log/log.h"

void StateAnimatorListener::OnStateExit(platform::Animator&) {
  if (!exitKey.empty()) EventsManager::Instance().Send(exitKey, {});
}

std::unique_ptr<platform::StateMachineBehaviour> StateAnimatorListener::Create(
    const nlohmann::json& fields) {
  std::string key;
  if (!fields.is_object()) {
    platform::Log::Warning(std::string(kTypeName) + ": expected an object of fields, got " +
                           fields.dump());
  } else {
    for (const auto& [name, value] : fields.items()) {
      if (name == "exitKey" && value.is_string()) {
        key = value.get<std::string>();
      } else if (name == "exitKey") {
        platform::Log::Warning(std::string(kTypeName) + ": exitKey: expected a string, got " +
                               value.dump());
      } else {
        platform::Log::Warning(std::string(kTypeName) + ": unknown field " + name);
      }
    }
    if (!fields.contains("exitKey")) {
      platform::Log::Warning(std::string(kTypeName) + ": no exitKey; the state sends nothing");
    }
  }
  return std::make_unique<StateAnimatorListener>(std::move(key));
}

void StateAnimatorListener::Register(platform::TypeRegistry& registry) {
  registry.RegisterStateBehaviour(kTypeName, &StateAnimatorListener::Create);
}
