#include "platform/animation/animator_controller.h"

#include <unordered_map>

#include "platform/animation/state_machine_behaviour.h"
#include "platform/assets/type_registry.h"
#include "platform/log/log.h"

namespace platform {

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool AnimatorController::HasClipNamed(const std::string& clipName) const {
  for (const AnimatorStateDef& s : states) {
    if (s.clip && s.clip->Name() == clipName) return true;
  }
  return false;
}

const AnimationClip* AnimatorOverrideController::ResolveClip(const AnimationClip* original) const {
  if (original) {
    auto it = overrides_.find(original->Name());
    if (it != overrides_.end()) return it->second;
  }
  return below_->ResolveClip(original);
}

bool AnimatorOverrideController::Override(const std::string& clipName,
                                          const AnimationClip* replacement) {
  if (!Base().HasClipNamed(clipName)) return false;
  overrides_[clipName] = replacement;
  return true;
}

namespace StateMachineBehaviours {

std::unique_ptr<StateMachineBehaviour> Create(const std::string& type,
                                              const nlohmann::json& fields) {
  const TypeRegistry::BehaviourFactory* factory = TypeRegistry::Global().FindStateBehaviour(type);
  if (!factory) {
    Log::Error("Unknown state behaviour type " + type);
    return nullptr;
  }
  return (*factory)(fields);
}

}  // namespace StateMachineBehaviours
}  // namespace platform
