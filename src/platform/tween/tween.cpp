#include "platform/tween/tween.h"

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_system.h"

namespace platform {

namespace {

// The live record before its start, or nullptr (with a warning when it has started).
tween_detail::TweenRecord* Unstarted(tween_detail::TweenRecord* record, const char* setting) {
  if (record && record->started) {
    Log::Warning(std::string("Tween ") + setting + " set after the tween started; ignored");
    return nullptr;
  }
  return record;
}

}  // namespace

bool Tween::IsActive() const {
  return TweenSystem::LiveRecord(*this) != nullptr;
}

bool Tween::IsPlaying() const {
  auto* r = TweenSystem::LiveRecord(*this);
  return r && !r->paused;
}

int64_t Tween::CompletedLoops() const {
  auto* r = TweenSystem::LiveRecord(*this);
  return r ? r->loopsDone : 0;
}

void Tween::Complete() {
  if (auto* r = TweenSystem::LiveRecord(*this)) TweenSystem::Current()->CompleteRecord(*r);
}

void Tween::Kill() {
  if (auto* r = TweenSystem::LiveRecord(*this)) TweenSystem::Current()->End(*r);
}

void Tween::Pause() {
  if (auto* r = TweenSystem::LiveRecord(*this)) r->paused = true;
}

void Tween::Play() {
  if (auto* r = TweenSystem::LiveRecord(*this)) r->paused = false;
}

Tween Tween::SetEase(Ease ease) {
  if (auto* r = TweenSystem::LiveRecord(*this)) {
    r->ease = ease;
    r->useCurve = false;
  }
  return *this;
}

Tween Tween::SetEase(AnimationCurve curve) {
  auto* r = TweenSystem::LiveRecord(*this);
  if (!r) return *this;
  if (curve.Keys().empty()) {
    Log::Warning("Tween easing curve has no keys; easing linearly");
    r->ease = Ease::Linear;
    r->useCurve = false;
    return *this;
  }
  TweenSystem::Current()->ExtrasOf(*r).curve = std::move(curve);
  r->useCurve = true;
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  if (auto* r = Unstarted(TweenSystem::LiveRecord(*this), "delay")) {
    if (seconds >= 0.0f) {
      r->delayLeft = seconds;
    } else {
      Log::Warning("Tween delay must be a number of seconds, not negative; using 0");
      r->delayLeft = 0.0f;
    }
  }
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
  if (auto* r = TweenSystem::LiveRecord(*this)) {
    r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r->yoyo = type == LoopType::Yoyo;
  }
  return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) {
  if (auto* r = TweenSystem::LiveRecord(*this)) r->unscaled = unscaled;
  return *this;
}

Tween Tween::SetRelative(bool relative) {
  if (auto* r = Unstarted(TweenSystem::LiveRecord(*this), "relative")) {
    r->relative = relative;
  }
  return *this;
}

Tween Tween::From() {
  if (auto* r = Unstarted(TweenSystem::LiveRecord(*this), "from")) {
    r->from = true;
  }
  return *this;
}

Tween Tween::SetTarget(const Object* target) {
  auto* r = TweenSystem::LiveRecord(*this);
  if (!r) return *this;
  if (tween_detail::IsTransformKind(r->kind)) {
    Log::Warning("Tween of a transform keeps that transform as its target");
    return *this;
  }
  r->target = target ? target->GetObjectId() : ObjectId{};
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
  if (auto* r = TweenSystem::LiveRecord(*this)) {
    TweenSystem::Current()->ExtrasOf(*r).onComplete = std::move(callback);
  }
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
  if (auto* r = TweenSystem::LiveRecord(*this)) {
    TweenSystem::Current()->ExtrasOf(*r).onUpdate = std::move(callback);
  }
  return *this;
}

}  // namespace platform
