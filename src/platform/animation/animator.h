#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/state_machine_behaviour.h"
#include "platform/assets/enum_names.h"
#include "platform/scene/component.h"

namespace platform {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

// Plays a controller's state machine on its object: parameters and triggers drive
// transitions; the current state's clip is sampled into the object tree; animation events and
// state behaviours are called as playback passes them. Updated once a frame after routines.
// The machine's names (states, condition parameters) are looked up when the animator starts on
// it, and a clip's curves are bound to their targets when it first plays (AnimationClipBinding);
// setting a controller or override binds them again.
class Animator final : public Component {
 public:
  Animator() = default;
  Animator(const Animator& other);

  static int StringToHash(std::string_view name);

  void SetController(const AnimatorController* controller);
  void SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller);
  std::shared_ptr<const RuntimeAnimatorController> RuntimeController() const { return runtime_; }
  const AnimatorController* Controller() const { return controller_; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  const std::string& CurrentStateName() const;

  // Every behaviour of type T on any state, in state order.
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& list : behaviours_) {
      for (const auto& b : list) {
        if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
      }
    }
    return out;
  }

  // Advances the state machine by `deltaTime` seconds (called by the animation system).
  void Evaluate(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("controller", &Animator::controller_).Field("updateMode", &Animator::updateMode_);
  }

 private:
  struct Value {
    int id;
    AnimatorParameterType type;
    float number;  // float, int and bool values; triggers: 1 when set
  };

  // A transition of the machine with the parameter of each condition looked up.
  struct ResolvedTransition {
    std::vector<int> values;  // by condition: index in values_, -1 for an unknown parameter
  };

  void EnsureStarted();
  void BuildParameters();
  void BuildBehaviours();
  void AddBehavioursOf(const AnimatorStateDef& state);
  // The behaviours of `state`, made first for states the controller gained while playing.
  std::vector<std::unique_ptr<StateMachineBehaviour>>& BehavioursOf(int state);
  // Looks the machine's names up again when its states or transitions were added to (checked
  // inline: every update asks).
  void ResolveTransitions(const AnimatorController& base) {
    if (transitions_.size() != base.transitions.size() ||
        stateNames_.size() != base.states.size()) {
      LookUpTransitions(base);
    }
  }
  void LookUpTransitions(const AnimatorController& base);
  int ValueIndex(std::string_view parameter) const;
  Value* FindValue(int id);
  const Value* FindValue(int id) const;
  Value* FindValueLogged(int id, std::string_view name);
  int ConditionValueIndex(size_t transition, size_t condition) const;
  bool ConditionsHold(size_t transition) const;
  void ConsumeTriggers(size_t transition);
  void EnterState(int state);
  const AnimationClip* CurrentClip() const;
  void SampleClip(const AnimationClip& clip, float time);
  void FireEvents(const AnimationClip& clip, float from, float to);

  const AnimatorController* controller_ = nullptr;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  std::shared_ptr<const RuntimeAnimatorController> runtime_;
  std::vector<Value> values_;
  // Made when the animator starts on a machine, by transition and by state (the first state
  // with the same name, so that states compare by name as the transitions name them).
  std::vector<ResolvedTransition> transitions_;
  std::vector<int> stateNames_;
  // The transitions an update tries, in the machine's order: those from "Any", and by state
  // (as stateNames_ names it) those leaving the state of that name.
  std::vector<int> fromAny_;
  std::vector<std::vector<int>> fromState_;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
  // The clips played so far, bound to this object's tree; dropped with the controller. Shared
  // so that a sample keeps its binding even if a setter's side effects change the controller.
  std::vector<std::shared_ptr<AnimationClipBinding>> clipBindings_;
  int currentState_ = -1;
  float stateTime_ = 0.0f;
  bool started_ = false;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::AnimatorUpdateMode> {
  static constexpr platform::EnumName<platform::AnimatorUpdateMode> kNames[] = {
      {"Normal", platform::AnimatorUpdateMode::Normal},
      {"UnscaledTime", platform::AnimatorUpdateMode::UnscaledTime}};
};
