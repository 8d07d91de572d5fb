#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"

// An engine on the manual clock (frames of 1/60 s) with its tween system.
class TweenTest : public ::testing::Test {
 protected:
  // Runs frames covering `seconds` of real time.
  void Run(float seconds) { engine.StepFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
  platform::Transform* NewTransform(const char* name = "node") {
    return platform::CreateObject(name)->transform();
  }

  platform::Engine engine;
  platform::TweenSystem& tweens = engine.GetSystem<platform::TweenSystem>();
};

// Frame times are floats, so times land within a few microseconds of the mark.
inline constexpr float kTolerance = 1e-3f;

inline void ExpectNear(platform::Vector3 actual, platform::Vector3 expected,
                       float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}
