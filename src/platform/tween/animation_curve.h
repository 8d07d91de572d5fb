#pragma once

#include <vector>

namespace platform {

// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent on
// either side of a segment holds the left key's value until the next key (a stepped key).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// How a curve reads outside its first and last key.
enum class WrapMode { Clamp, Loop, PingPong };

// A designer curve: keys sorted by time, each segment a cubic Hermite curve between its two
// keys. Before the first key and after the last the pre and post wrap modes apply (Clamp by
// default). An empty curve reads 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time (keys of equal time keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // The value v from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float v);

  float Evaluate(float time) const;

  // Inserts a key at its place in time order and returns its index.
  int AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys_; }

  WrapMode PostWrapMode() const { return postWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

 private:
  // Maps a time outside the keys' span into it by the wrap mode.
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::Clamp;
  WrapMode postWrapMode_ = WrapMode::Clamp;
};

}  // namespace platform
