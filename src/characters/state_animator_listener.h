#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/animation/state_machine_behaviour.h"

namespace platform {
class TypeRegistry;
}

// Attached to animator states: sends `exitKey` on the event bus, with no parameters, each
// time the animator leaves the state.
class StateAnimatorListener final : public platform::StateMachineBehaviour {
 public:
  static constexpr const char* kTypeName = "StateAnimatorListener";

  explicit StateAnimatorListener(std::string exitKey) : exitKey(std::move(exitKey)) {}

  void OnStateExit(platform::Animator& animator) override;

  // Reads {"exitKey": "..."}; a missing or malformed key is reported and the behaviour sends
  // nothing.
  static std::unique_ptr<platform::StateMachineBehaviour> Create(const nlohmann::json& fields);
  // Makes the behaviour available to animator controllers under kTypeName.
  static void Register(platform::TypeRegistry& registry);

 private:
  std::string exitKey;
};
