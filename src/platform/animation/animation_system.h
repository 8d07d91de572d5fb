#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/object.h"

namespace platform {

class Animator;

// Advances every enabled animator once a frame, after routines and before LateUpdate, on game
// time or real time as each animator asks.
class AnimationSystem final : public EngineSystem {
 public:
  explicit AnimationSystem(Engine&) {}
  int Priority() const override { return 10; }
  void OnAfterUpdate(const FrameTime& time) override;
  void Add(Animator* animator);
  void Remove(Animator* animator);

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace platform
