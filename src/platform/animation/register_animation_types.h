#pragma once

namespace platform {

class TypeRegistry;

// Registers Animator and the AnimationClip and AnimatorController assets.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace platform
