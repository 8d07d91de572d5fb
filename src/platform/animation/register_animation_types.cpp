#include "platform/animation/register_animation_types.h"

#include "platform/animation/animator.h"
#include "platform/assets/type_registry.h"

namespace platform {

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.RegisterComponent<Animator>("Animator");
  registry.RegisterAsset<AnimationClip>("AnimationClip");
  registry.RegisterAsset<AnimatorController>("AnimatorController");
}

}  // namespace platform
