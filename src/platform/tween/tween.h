#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/animation_curve.h"
#include "platform/tween/easing.h"

namespace platform {

class Object;

// The ease a tween uses until it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// A handle to a tween of the TweenSystem. Handles are small values, free to copy and keep:
// once the tween has ended (completed, killed, or its target destroyed) the handle reads as
// inactive and every call on it does nothing. A default handle names no tween.
//
// The setters return the handle, so a tween is set up in one expression:
//   Tween t = tweens.Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
// Delay, loops, relative and from take effect only before the tween starts (set them at once).
class Tween {
 public:
  Tween() = default;

  // True until the tween has ended; a paused tween is active.
  bool IsActive() const;
  // Active and not paused (also while its delay runs).
  bool IsPlaying() const;
  int64_t CompletedLoops() const;

  // Jumps to the end value, runs the completion callback once and ends the tween. The end of a
  // tween with a finite number of loops is where its last round ends (the start, for a yoyo
  // with an even count); an endless one ends at its end value.
  void Complete();
  // Ends the tween where it stands; no callback runs.
  void Kill();
  void Pause();
  void Play();

  Tween SetEase(Ease ease);
  // Eases by a designer curve over normalised time 0..1: the value is start + (end - start) x
  // curve(t), so a curve that ends at 0 brings the value back to its start.
  Tween SetEase(AnimationCurve curve);
  Tween SetDelay(float seconds);
  // Plays `loops` rounds; -1 (or any negative count) loops for ever, 0 counts as 1.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on real (unscaled) time instead of game time.
  Tween SetUnscaledTime(bool unscaled = true);
  // The end value given is an offset from the value the tween starts from.
  Tween SetRelative(bool relative = true);
  // Swaps the ends: the tween runs from the given value to the value it finds at its start.
  Tween From();
  // Binds the tween to an object: once the object is destroyed the tween ends silently, and
  // TweenSystem::KillAll(object) kills it. Tweens of a transform are bound to it already.
  Tween SetTarget(const Object* target);
  Tween OnComplete(std::function<void()> callback);
  // Runs after every change of the value.
  Tween OnUpdate(std::function<void()> callback);

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenSystem;
  Tween(uint32_t slot, uint64_t serial) : slot_(slot), serial_(serial) {}

  uint32_t slot_ = 0;
  uint64_t serial_ = 0;  // unique over the program's life; 0 names no tween
};

}  // namespace platform
