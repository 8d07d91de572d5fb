#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/tween/animation_curve.h"

namespace platform {

class GameObject;

// One animated property of the clip's object or of a descendant. `path` is the child path
// from the animated object ("" for the object itself, "Board/Wheels" for a descendant);
// `property` is a name known to AnimationBindings ("position.x", "rotation.y" (local Euler
// degrees), "scale.z", "active", "alpha", ...).
struct AnimationCurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;

  template <class F>
  static void Reflect(F& f) {
    f.Field("path", &AnimationCurveBinding::path)
        .Field("property", &AnimationCurveBinding::property)
        .Field("curve", &AnimationCurveBinding::curve);
  }
};

// An event placed at a time in a clip; its key is delivered to the animated object's
// IAnimationEventListener components when playback passes that time.
struct AnimationEvent {
  float time = 0.0f;
  std::string key;

  template <class F>
  static void Reflect(F& f) {
    f.Field("time", &AnimationEvent::time).Field("key", &AnimationEvent::key);
  }
};

namespace AnimationBindings {

// Writes one property of the target it was bound to; false once that target is gone (the
// object or the component it writes was destroyed), so that the curve is bound again.
using BoundSetter = std::function<bool(float value)>;
// Binds a property to a target object; an empty setter when the target has nothing the
// property writes.
using Binder = std::function<BoundSetter(GameObject& target)>;

}  // namespace AnimationBindings

// A clip's curves bound to the objects under one root that they write: each curve's target
// (found by its path) and setter (by its property name) are looked up when the curve is first
// sampled, and again only when the target is destroyed or was missing. Renaming or moving a
// bound target does not rebind it.
class AnimationClipBinding {
 public:
  explicit AnimationClipBinding(const class AnimationClip& clip) : clip_(&clip) {}
  const AnimationClip& Clip() const { return *clip_; }

 private:
  friend class AnimationClip;
  const AnimationClip* clip_;
  std::vector<AnimationBindings::BoundSetter> setters_;  // by curve; empty while unbound
};

// Keyframed properties over time.
class AnimationClip : public Asset {
 public:
  float Length() const { return length_; }
  void SetLength(float length) { length_ = length; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  const std::vector<AnimationCurveBinding>& Curves() const { return curves_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }
  void AddCurve(AnimationCurveBinding binding);
  void AddEvent(AnimationEvent event) { events_.push_back(std::move(event)); }

  // Writes every curve's value at `time` into the object tree under `root`, through
  // `binding`, which was made for this clip and is used with this root only. A curve whose
  // target or property is missing is skipped.
  void Sample(GameObject& root, float time, AnimationClipBinding& binding) const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("length", &AnimationClip::length_)
        .Field("loop", &AnimationClip::loop_)
        .Field("curves", &AnimationClip::curves_)
        .Field("events", &AnimationClip::events_);
  }

 private:
  float length_ = 0.0f;
  bool loop_ = false;
  std::vector<AnimationCurveBinding> curves_;
  std::vector<AnimationEvent> events_;
};

// Animatable properties by name. The engine registers the transform and active properties;
// other modules add theirs (the UI adds "alpha" for canvas groups).
namespace AnimationBindings {

void Register(const std::string& property, Binder binder);
// The binder for a property, or nullptr when none is registered.
const Binder* Find(const std::string& property);
// Binds and writes once; false when the property is unknown or the target lacks it.
bool Write(const std::string& property, GameObject& target, float value);

}  // namespace AnimationBindings

// Receives the keys of animation events of the animators on its object.
class IAnimationEventListener {
 public:
  virtual ~IAnimationEventListener() = default;
  virtual void OnAnimationEvent(const std::string& key) = 0;
};

}  // namespace platform
