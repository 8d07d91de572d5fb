#include "platform/animation/animator.h"

#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform {

namespace {
const std::string kNoState;
}

Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      updateMode_(other.updateMode_),
      runtime_(other.runtime_) {}

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::SetController(const AnimatorController* controller) {
  controller_ = controller;
  SetRuntimeController(controller ? std::shared_ptr<const RuntimeAnimatorController>(
                                        controller, [](const RuntimeAnimatorController*) {})
                                  : nullptr);
}

void Animator::SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  bool sameMachine = runtime_ && controller && &runtime_->Base() == &controller->Base();
  runtime_ = std::move(controller);
  clipBindings_.clear();
  if (sameMachine) return;  // an override of the same machine keeps state and parameters
  started_ = false;
  currentState_ = -1;
  values_.clear();
  behaviours_.clear();
  if (IsActiveAndEnabled()) EnsureStarted();
}

void Animator::OnEnable() {
  if (!runtime_ && controller_) SetController(controller_);
  EnsureStarted();
  Engine::Current().GetSystem<AnimationSystem>().Add(this);
}

void Animator::OnDisable() {
  if (Engine::Exists()) {
    if (auto* system = Engine::Current().FindSystem<AnimationSystem>()) system->Remove(this);
  }
}

void Animator::EnsureStarted() {
  if (started_ || !runtime_) return;
  started_ = true;
  BuildParameters();
  BuildBehaviours();
  const AnimatorController& base = runtime_->Base();
  int state = base.FindState(base.defaultState);
  if (state < 0 && !base.states.empty()) state = 0;
  if (state >= 0) EnterState(state);
}

void Animator::BuildParameters() {
  values_.clear();
  for (const AnimatorParameterDef& p : runtime_->Base().parameters) {
    float v = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
    values_.push_back({StringToHash(p.name), p.type, v});
  }
  transitions_.clear();
  stateNames_.clear();
  ResolveTransitions(runtime_->Base());
}

void Animator::LookUpTransitions(const AnimatorController& base) {
  stateNames_.clear();
  for (const AnimatorStateDef& state : base.states)
    stateNames_.push_back(base.FindState(state.name));
  transitions_.clear();
  fromAny_.clear();
  fromState_.assign(base.states.size(), {});
  for (const AnimatorTransition& t : base.transitions) {
    const int index = static_cast<int>(transitions_.size());
    ResolvedTransition& resolved = transitions_.emplace_back();
    for (const AnimatorCondition& c : t.conditions)
      resolved.values.push_back(ValueIndex(c.parameter));
    if (t.from == "Any") fromAny_.push_back(index);
    // The first state of that name, as stateNames_ names states.
    if (const int from = base.FindState(t.from); from >= 0) {
      fromState_[static_cast<size_t>(from)].push_back(index);
    }
  }
}

int Animator::ValueIndex(std::string_view parameter) const {
  const Value* v = FindValue(StringToHash(parameter));
  return v ? static_cast<int>(v - values_.data()) : -1;
}

void Animator::BuildBehaviours() {
  behaviours_.clear();
  for (const AnimatorStateDef& s : runtime_->Base().states) AddBehavioursOf(s);
}

void Animator::AddBehavioursOf(const AnimatorStateDef& state) {
  auto& list = behaviours_.emplace_back();
  for (const StateBehaviourDef& def : state.behaviours) {
    if (auto b = StateMachineBehaviours::Create(def.type, def.fields)) list.push_back(std::move(b));
  }
}

std::vector<std::unique_ptr<StateMachineBehaviour>>& Animator::BehavioursOf(int state) {
  // States added to the controller after the start get their behaviours when first entered.
  const std::vector<AnimatorStateDef>& states = runtime_->Base().states;
  while (behaviours_.size() <= static_cast<size_t>(state)) {
    AddBehavioursOf(states[behaviours_.size()]);
  }
  return behaviours_[static_cast<size_t>(state)];
}

Animator::Value* Animator::FindValue(int id) {
  for (Value& v : values_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

const Animator::Value* Animator::FindValue(int id) const {
  return const_cast<Animator*>(this)->FindValue(id);
}

Animator::Value* Animator::FindValueLogged(int id, std::string_view name) {
  EnsureStarted();
  Value* v = FindValue(id);
  if (!v) {
    Log::Warning("Animator on " + gameObject()->Name() + ": parameter " +
                 (name.empty() ? std::to_string(id) : std::string(name)) + " does not exist");
  }
  return v;
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = FindValueLogged(StringToHash(name), name)) v->number = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = FindValueLogged(StringToHash(name), name)) v->number = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = FindValueLogged(StringToHash(name), name)) v->number = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(int id) {
  if (Value* v = FindValueLogged(id, {})) v->number = 1.0f;
}

void Animator::ResetTrigger(int id) {
  if (Value* v = FindValueLogged(id, {})) v->number = 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Value* v = FindValue(StringToHash(name));
  return v && v->type == AnimatorParameterType::Trigger && v->number != 0.0f;
}

void Animator::SetBool(int id, bool value) {
  if (Value* v = FindValueLogged(id, {})) v->number = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const Value* v = FindValue(StringToHash(name));
  return v && v->number != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = FindValueLogged(StringToHash(name), name)) v->number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = FindValue(StringToHash(name));
  return v ? v->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = FindValueLogged(StringToHash(name), name)) v->number = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
  const Value* v = FindValue(StringToHash(name));
  return v ? static_cast<int>(v->number) : 0;
}

const std::string& Animator::CurrentStateName() const {
  if (!runtime_ || currentState_ < 0) return kNoState;
  return runtime_->Base().states[static_cast<size_t>(currentState_)].name;
}

const AnimationClip* Animator::CurrentClip() const {
  if (!runtime_ || currentState_ < 0) return nullptr;
  return runtime_->ResolveClip(runtime_->Base().states[static_cast<size_t>(currentState_)].clip);
}

int Animator::ConditionValueIndex(size_t transition, size_t condition) const {
  const std::vector<int>& values = transitions_[transition].values;
  if (condition < values.size()) return values[condition];
  return ValueIndex(runtime_->Base().transitions[transition].conditions[condition].parameter);
}

bool Animator::ConditionsHold(size_t transition) const {
  const AnimatorTransition& t = runtime_->Base().transitions[transition];
  for (size_t i = 0; i < t.conditions.size(); ++i) {
    const AnimatorCondition& c = t.conditions[i];
    const int index = ConditionValueIndex(transition, i);
    if (index < 0) return false;
    const Value* v = &values_[static_cast<size_t>(index)];
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (v->number == 0.0f) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (v->number != 0.0f) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(v->number > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(v->number < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (v->number != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (v->number == c.threshold) return false;
        break;
    }
  }
  if (t.hasExitTime) {
    const AnimationClip* clip = CurrentClip();
    float length = clip ? clip->Length() : 0.0f;
    float normalized = length > 0.0f ? stateTime_ / length : 1.0f;
    if (normalized < t.exitTime) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(size_t transition) {
  const size_t count = runtime_->Base().transitions[transition].conditions.size();
  for (size_t i = 0; i < count; ++i) {
    const int index = ConditionValueIndex(transition, i);
    if (index < 0) continue;
    Value& v = values_[static_cast<size_t>(index)];
    if (v.type == AnimatorParameterType::Trigger) v.number = 0.0f;
  }
}

void Animator::EnterState(int state) {
  if (currentState_ >= 0) {
    Ref<Component> self(this);
    for (auto& b : BehavioursOf(currentState_)) {
      b->OnStateExit(*this);
      if (!self) return;
    }
  }
  currentState_ = state;
  stateTime_ = 0.0f;
  for (auto& b : BehavioursOf(state)) b->OnStateEnter(*this);
  if (const AnimationClip* clip = CurrentClip()) SampleClip(*clip, 0.0f);
}

void Animator::SampleClip(const AnimationClip& clip, float time) {
  std::shared_ptr<AnimationClipBinding> binding;
  for (const auto& b : clipBindings_) {
    if (&b->Clip() == &clip) binding = b;
  }
  if (!binding) {
    binding = std::make_shared<AnimationClipBinding>(clip);
    clipBindings_.push_back(binding);
  }
  clip.Sample(*gameObject(), time, *binding);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
  if (clip.Events().empty()) return;
  std::vector<IAnimationEventListener*> listeners =
      gameObject()->GetComponents<IAnimationEventListener>();
  for (const AnimationEvent& e : clip.Events()) {
    bool passed = from == 0.0f ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
    if (!passed) continue;
    for (IAnimationEventListener* l : listeners) l->OnAnimationEvent(e.key);
  }
}

void Animator::Evaluate(float deltaTime) {
  EnsureStarted();
  if (!runtime_ || currentState_ < 0) return;
  const AnimatorController& base = runtime_->Base();
  ResolveTransitions(base);
  Ref<Component> self(this);
  // Follow transitions; states without length may hand over several times in one update.
  for (int hop = 0; hop < 8; ++hop) {
    int fired = -1;
    for (int pass = 0; pass < 2 && fired < 0; ++pass) {
      const size_t here = static_cast<size_t>(stateNames_[static_cast<size_t>(currentState_)]);
      for (int i : pass == 0 ? fromAny_ : fromState_[here]) {
        if (ConditionsHold(static_cast<size_t>(i))) {
          fired = i;
          break;
        }
      }
    }
    if (fired < 0) break;
    const std::string& to = base.transitions[static_cast<size_t>(fired)].to;
    int target = base.FindState(to);
    ConsumeTriggers(static_cast<size_t>(fired));
    if (target < 0) {
      Log::Error("Animator on " + gameObject()->Name() + ": no state " + to);
      break;
    }
    EnterState(target);
    if (!self) return;
    // A state behaviour that gave the animator another machine has it started there.
    if (!runtime_ || &runtime_->Base() != &base) return;
  }
  const AnimatorStateDef& state = base.states[static_cast<size_t>(currentState_)];
  const AnimationClip* clip = CurrentClip();
  float from = stateTime_;
  stateTime_ += deltaTime * state.speed;
  if (!clip) return;
  float length = clip->Length();
  float sampleTime = stateTime_;
  if (clip->Loop() && length > 0.0f) {
    float prevCycle = std::floor(from / length);
    float cycle = std::floor(stateTime_ / length);
    sampleTime = stateTime_ - cycle * length;
    if (cycle > prevCycle) {
      FireEvents(*clip, from - prevCycle * length, length);
      if (!self) return;
      from = 0.0f;
    } else {
      from -= cycle * length;
    }
  } else {
    sampleTime = std::fmin(stateTime_, length);
    from = std::fmin(from, length);
  }
  SampleClip(*clip, sampleTime);
  if (sampleTime > from || (from == 0.0f && sampleTime == 0.0f))
    FireEvents(*clip, from, sampleTime);
}

}  // namespace platform
