#include "platform/animation/animation_clip.h"

#include <unordered_map>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

// A property of the target's transform: reads the local vector, changes one axis, writes it.
template <Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)>
AnimationBindings::Binder TransformAxis(int axis) {
  return [axis](GameObject& target) -> AnimationBindings::BoundSetter {
    return [transform = Ref<Transform>(target.transform()), axis](float value) {
      Transform* t = transform.Get();
      if (!t) return false;
      Vector3 v = (t->*get)();
      v[axis] = value;
      (t->*set)(v);
      return true;
    };
  };
}

std::unordered_map<std::string, AnimationBindings::Binder> MakeDefaultBinders() {
  std::unordered_map<std::string, AnimationBindings::Binder> s;
  const char* axes[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    s[std::string("position.") + axes[i]] =
        TransformAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(i);
    s[std::string("rotation.") + axes[i]] =
        TransformAxis<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(i);
    s[std::string("scale.") + axes[i]] =
        TransformAxis<&Transform::LocalScale, &Transform::SetLocalScale>(i);
  }
  s["active"] = [](GameObject& target) -> AnimationBindings::BoundSetter {
    return [object = Ref<GameObject>(&target)](float value) {
      GameObject* g = object.Get();
      if (!g) return false;
      g->SetActive(value >= 0.5f);
      return true;
    };
  };
  return s;
}

std::unordered_map<std::string, AnimationBindings::Binder>& Binders() {
  static auto binders = MakeDefaultBinders();
  return binders;
}

// The curve's setter on its target under `root`; empty when either is missing.
AnimationBindings::BoundSetter Bind(GameObject& root, const AnimationCurveBinding& curve) {
  GameObject* target = &root;
  if (!curve.path.empty()) {
    Transform* t = root.transform()->Find(curve.path);
    if (!t) return {};  // a missing child is skipped, as a rig without that part
    target = t->gameObject();
  }
  const AnimationBindings::Binder* binder = AnimationBindings::Find(curve.property);
  return binder ? (*binder)(*target) : AnimationBindings::BoundSetter{};
}

}  // namespace

namespace AnimationBindings {

void Register(const std::string& property, Binder binder) {
  Binders()[property] = std::move(binder);
}

const Binder* Find(const std::string& property) {
  auto& s = Binders();
  auto it = s.find(property);
  return it == s.end() ? nullptr : &it->second;
}

bool Write(const std::string& property, GameObject& target, float value) {
  const Binder* binder = Find(property);
  if (!binder) return false;
  BoundSetter set = (*binder)(target);
  return set && set(value);
}

}  // namespace AnimationBindings

void AnimationClip::AddCurve(AnimationCurveBinding binding) {
  curves_.push_back(std::move(binding));
}

void AnimationClip::Sample(GameObject& root, float time, AnimationClipBinding& binding) const {
  binding.setters_.resize(curves_.size());
  for (size_t i = 0; i < curves_.size(); ++i) {
    const AnimationCurveBinding& curve = curves_[i];
    AnimationBindings::BoundSetter& set = binding.setters_[i];
    if (set && set(curve.curve.Evaluate(time))) continue;
    set = Bind(root, curve);
    if (set) set(curve.curve.Evaluate(time));
  }
}

}  // namespace platform
