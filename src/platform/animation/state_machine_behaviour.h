#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

class Animator;

// Code attached to an animator state: the animator calls it on entering and leaving the
// state. Each animator has its own instances.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

// State behaviour types are registered in the type registry (TypeRegistry::RegisterStateBehaviour).
namespace StateMachineBehaviours {

// A new behaviour of that type from the global type registry, or nullptr (logged) when the type
// is unknown.
std::unique_ptr<StateMachineBehaviour> Create(const std::string& type,
                                              const nlohmann::json& fields);

}  // namespace StateMachineBehaviours
}  // namespace platform
