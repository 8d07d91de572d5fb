#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"
#include "platform/scene/game_object.h"
#include "platform/storage/storage_system.h"

namespace MonetizationFramework::WheelOfFortune {

// A wheel of N equal slices, widgets T made from a template and configured by TU's slice
// configurations TC. A spin turns the wheel timesToRotate full turns plus the way to the target
// slice, slowing along the configuration's curve (per frame, as designed), snaps exactly onto
// the target and reports it through OnStoppedOnIndex. The wheel's angle for slice i is
// SliceAngle * i; widget i sits at StartAngle - SliceAngle * i, so the slice pointed at is
// always centred at the top.
//
// Draws come from the engine's seeded random source (runs repeat). With the lose-streak rule,
// after an exceptional slice is won the next minLoseStreak spins stop on plain slices only.
template <class T, class TU, class TC>
class BaseWheel : public platform::Component {
 public:
  static constexpr float MAX_SINGLE_SLICE_ANGLE = 180.0f;
  static constexpr float FULL_ROTATION = 360.0f;
  static constexpr const char* LOSE_STREAK_COUNTER = "LoseStreakCounter";

  float StartAngle = 0.0f;
  float SliceAngle = 0.0f;
  int CurrentSliceIndex = 0;
  std::vector<T*> WheelSlices;

  // Builds the wheel pointing at `startIndex` (a random slice when negative). A configuration
  // without slices is reported and the wheel stays empty: it never spins.
  void Initialize(int startIndex) {
    if (!IsUsable()) return;
    const int n = wheelConfiguration->slicesCount;
    SliceAngle = FULL_ROTATION / float(n);
    StartAngle = (MAX_SINGLE_SLICE_ANGLE - SliceAngle) * 0.5f;
    if (startIndex < 0 || startIndex >= n) startIndex = GetRandomSliceIndex();
    CurrentSliceIndex = startIndex;
    for (T* slice : WheelSlices) platform::Destroy(slice->gameObject());
    WheelSlices.clear();
    for (int i = 0; i < n; ++i) {
      T* slice = platform::Engine::Current().GetScene().Instantiate(*wheelSliceTemplate, transform());
      slice->transform()->SetLocalPosition(platform::Vector3::zero());
      slice->transform()->SetLocalRotation(
          platform::Quaternion::Euler({0.0f, 0.0f, StartAngle - SliceAngle * float(i)}));
      slice->gameObject()->SetName("Slice" + std::to_string(i));
      slice->Initialize(wheelConfiguration->sliceConfigurations[i], i, SliceAngle);
      WheelSlices.push_back(slice);
    }
    SetAngle(SliceAngle * float(CurrentSliceIndex));
  }

  // Starts a spin to `spinToIndex` (drawn when negative) unless one runs or the wheel is not
  // built; an index past the last slice is reported and ignored. True when a spin started.
  bool StartSpin(int spinToIndex) {
    if (_spinning || WheelSlices.empty()) return false;
    const int n = int(WheelSlices.size());
    if (spinToIndex >= n) {
      platform::Log::Error(Name() + ": spin target " + std::to_string(spinToIndex) +
                           " is not a slice (0 to " + std::to_string(n - 1) + ")");
      return false;
    }
    _target = spinToIndex < 0 ? GetRandomStopIndex() : spinToIndex;
    _speed = wheelConfiguration->rotationStartSpeed;
    _total = GetAdditionalRotation(_target) + wheelConfiguration->timesToRotate * FULL_ROTATION;
    _progress = 0.0f;
    _spinning = true;
    return true;
  }
  bool IsSpinning() const { return _spinning; }
  // The wheel's own angle about its face axis, degrees.
  float Angle() const { return _angle; }

  int GetRandomSliceIndex() const { return platform::Random::Range(0, wheelConfiguration->slicesCount); }

  int GetRandomStopIndex() const {
    int index = GetRandomSliceIndex();
    if (!wheelConfiguration->useMinLoseStreakForExceptional) return index;
    auto& prefs = platform::StorageSystem::Get().Preferences();
    const int streak = prefs.GetInt(LOSE_STREAK_COUNTER, wheelConfiguration->minLoseStreak);
    if (streak < wheelConfiguration->minLoseStreak) {
      if (HasPlainSlice()) {
        while (IsExceptional(index)) index = GetRandomSliceIndex();
      }
      prefs.SetInt(LOSE_STREAK_COUNTER, streak + 1);
      prefs.Save();
      return index;
    }
    if (IsExceptional(index)) {
      prefs.SetInt(LOSE_STREAK_COUNTER, 0);
      prefs.Save();
    }
    return index;
  }

  float GetAdditionalRotation(int targetIndex) const {
    const int n = wheelConfiguration->slicesCount;
    const int steps = ((targetIndex - CurrentSliceIndex) % n + n) % n;
    return SliceAngle * float(steps);
  }

  void Update() override {
    if (!_spinning) return;
    _progress += _speed;
    if (_progress < _total) {
      SetAngle(_angle + _speed);
    } else {
      SetAngle(SliceAngle * float(_target));
    }
    const float t = std::clamp(_total > 0.0f ? _progress / _total : 1.0f, 0.0f, 1.0f);
    _speed = std::max(0.1f, wheelConfiguration->rotationStartSpeed *
                                (1.0f - wheelConfiguration->curve.Evaluate(t)));
    if (_progress >= _total) {
      CurrentSliceIndex = _target;
      _spinning = false;
      OnStoppedOnIndex(_target);
    }
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("wheelSliceTemplate", &BaseWheel::wheelSliceTemplate)
        .Field("wheelConfiguration", &BaseWheel::wheelConfiguration);
  }

 protected:
  virtual void OnStoppedOnIndex(int index) = 0;
  const TU* wheelConfiguration = nullptr;

 private:
  std::string Name() const { return gameObject()->Name(); }
  bool IsUsable() const {
    if (!wheelSliceTemplate || !wheelConfiguration) {
      platform::Log::Error(Name() + ": wheelSliceTemplate and wheelConfiguration must be set");
      return false;
    }
    const std::vector<std::string> problems = wheelConfiguration->Problems();
    for (const std::string& problem : problems) {
      platform::Log::Error(wheelConfiguration->Path() + ": " + problem + " (the wheel stays closed)");
    }
    return problems.empty();
  }
  bool IsExceptional(int index) const {
    return wheelConfiguration->sliceConfigurations[index].exceptionalReward;
  }
  bool HasPlainSlice() const {
    return std::any_of(wheelConfiguration->sliceConfigurations.begin(),
                       wheelConfiguration->sliceConfigurations.end(),
                       [](const TC& slice) { return !slice.exceptionalReward; });
  }
  void SetAngle(float degrees) {
    _angle = std::fmod(degrees, FULL_ROTATION);
    transform()->SetLocalRotation(platform::Quaternion::Euler({0.0f, 0.0f, _angle}));
  }

  const T* wheelSliceTemplate = nullptr;
  bool _spinning = false;
  int _target = 0;
  float _speed = 0.0f;
  float _total = 0.0f;
  float _progress = 0.0f;
  float _angle = 0.0f;
};

}  // namespace MonetizationFramework::WheelOfFortune
