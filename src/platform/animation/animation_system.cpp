#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animator.h"

namespace platform {

void AnimationSystem::Add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), Ref<Animator>(animator)) ==
      animators_.end()) {
    animators_.emplace_back(animator);
  }
}

void AnimationSystem::Remove(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), Ref<Animator>(animator));
  if (it != animators_.end()) it->Reset();
}

void AnimationSystem::OnAfterUpdate(const FrameTime& time) {
  // Index loop: an animation event may enable or disable animators.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i].Get();
    if (!a || !a->IsActiveAndEnabled()) continue;
    a->Evaluate(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                    : time.deltaTime);
  }
  std::erase_if(animators_, [](const Ref<Animator>& r) {
    Animator* a = r.Get();
    return !a || !a->IsActiveAndEnabled();
  });
}

}  // namespace platform
