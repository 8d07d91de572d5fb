/*
 * Holds the data a wheel is built and spun from, and checks whether it is usable. Problems
 * collects its findings as readable lines instead of stopping at the first; the wheel is built
 * only when the list is empty. The wheel indexes sliceConfigurations with numbers below
 * slicesCount, so the two sizes must agree.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/tween/animation_curve.h"
#include "resources/i_checked_data.h"

namespace MonetizationFramework::WheelOfFortune {

// The base of a slice's configuration: whether the slice pays the big prize.
struct BaseWheelSliceConfiguration {
  bool exceptionalReward = false;

  template <class F>
  static void Reflect(F& f) {
    f.Field("exceptionalReward", &BaseWheelSliceConfiguration::exceptionalReward);
  }
};

// A wheel of slicesCount equal slices configured by T, and how it spins: it starts at
// rotationStartSpeed degrees a frame and slows along `curve` over the whole rotation.
template <class T>
class BaseWheelConfiguration : public platform::Asset,
                               public Quorvane::ResourcesFramework::ICheckedData {
 public:
  int slicesCount = 0;
  std::vector<T> sliceConfigurations;
  // Counted per frame, not per second: 3 full turns are 1080 degrees, so a steady 10 degrees a
  // frame would take 108 frames, and slowing along the curve adds to that.
  float rotationStartSpeed = 10.0f;
  float timesToRotate = 3.0f;
  platform::AnimationCurve curve;
  bool useMinLoseStreakForExceptional = false;
  // With 2, the stored counter goes from 0 to 1 to 2 over two plain-only spins after an
  // exceptional win, and the next draw is free again.
  int minLoseStreak = 0;

  std::vector<std::string> Problems() const override {
    std::vector<std::string> problems;
    if (slicesCount <= 0) problems.push_back("slicesCount: a wheel needs at least one slice");
    // Compared only for a positive count, so a count of 0 or less gives one line here rather than
    // two.
    if (slicesCount > 0 && int(sliceConfigurations.size()) != slicesCount) {
      problems.push_back("sliceConfigurations: " + std::to_string(sliceConfigurations.size()) +
                         " configurations for " + std::to_string(slicesCount) + " slices");
    }
    // Written as a negation so that NaN, which is not above 0, is reported as well.
    if (!(rotationStartSpeed > 0.0f)) {
      problems.push_back("rotationStartSpeed: must be above 0 degrees a frame");
    }
    bool anyPlain = false;
    for (const T& slice : sliceConfigurations) anyPlain = anyPlain || !slice.exceptionalReward;
    // An empty list also leaves anyPlain false, so it is excluded here: it has no exceptional
    // slices to complain about.
    if (useMinLoseStreakForExceptional && !sliceConfigurations.empty() && !anyPlain) {
      problems.push_back(
          "sliceConfigurations: every slice is exceptional, so the lose-streak rule can never "
          "draw a slice");
    }
    return problems;
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("slicesCount", &BaseWheelConfiguration::slicesCount)
        .Field("sliceConfigurations", &BaseWheelConfiguration::sliceConfigurations)
        .Field("rotationStartSpeed", &BaseWheelConfiguration::rotationStartSpeed)
        .Field("timesToRotate", &BaseWheelConfiguration::timesToRotate)
        .Field("curve", &BaseWheelConfiguration::curve)
        .Field("useMinLoseStreakForExceptional",
               &BaseWheelConfiguration::useMinLoseStreakForExceptional)
        .Field("minLoseStreak", &BaseWheelConfiguration::minLoseStreak);
  }
};

}  // namespace MonetizationFramework::WheelOfFortune
