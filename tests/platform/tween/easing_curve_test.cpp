/*
 * Checks the easing functions and the keyed AnimationCurve as plain functions of time, with no
 * engine running. The easing tests go from rules shared by the whole enum (ends, clamping, name
 * round trip) to single values worked by hand, and then to the mirror relations between the In,
 * Out and InOut forms. The curve tests compare cubic Hermite segments with hand values, then cover
 * infinite tangents, wrap modes outside the keys, and curves with no length, no keys or a single
 * key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/tween/animation_curve.h"
#include "platform/tween/easing.h"

using namespace platform;

namespace {

// Counts the enum from its last member, so InOutBounce has to stay last and the values have to run
// from 0 without gaps. An ease added after it would be skipped by the loop below.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace

TEST(Easing, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease ease = static_cast<Ease>(i);
    std::string_view name = EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << name;
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << name;
    // Progress outside [0, 1] reads the ends.
    EXPECT_EQ(Evaluate(ease, -0.5f), Evaluate(ease, 0.0f)) << name;
    EXPECT_EQ(Evaluate(ease, 1.5f), Evaluate(ease, 1.0f)) << name;
    EXPECT_EQ(ParseEase(name), ease) << name;
  }
  // A lower-case first letter, an unknown word and an empty string all give nullopt rather than
  // some default ease.
  EXPECT_EQ(ParseEase("outQuad"), std::nullopt);
  EXPECT_EQ(ParseEase("Flash"), std::nullopt);
  EXPECT_EQ(ParseEase(""), std::nullopt);
}

// Ties each family to at least one number. The end and mirror checks cannot do that: a family that
// used cubes where squares belong, in all three of its forms, would pass both.
TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.2928932f},  // 1 - cos(pi/4)
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    // 2 t^2
      {Ease::InOutCubic, 0.75f, 0.9375f},  // 1 - 0.5^3 / 2
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},      // 1 - 0.5^5
      {Ease::InOutQuint, 0.25f, 0.015625f},  // 16 t^5
      {Ease::InExpo, 0.5f, 0.03125f},        // 2^-5
      {Ease::InOutExpo, 0.25f, 0.015625f},   // 2^-5 / 2
      {Ease::OutCirc, 0.5f, 0.8660254f},     // sqrt(0.75)
      {Ease::InBack, 0.5f, -0.0876975f},     // 2.70158 / 8 - 1.70158 / 4
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InElastic, 0.5f, -0.015625f},  // -2^-5 sin(-5.75 * 2pi/3) = -2^-5 / 2
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::OutBounce, 0.5f, 0.765625f},  // second arc: 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
      {Ease::OutBounce, 0.2f, 0.3025f},    // first arc: 7.5625 t^2
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Easing, OutMirrorsInAndInOutIsPointSymmetric) {
  // In(t) == 1 - Out(1 - t) and InOut(t) == 1 - InOut(1 - t) hold for every family; a wrong
  // constant or sign in one of the three shows up here.
  const Ease families[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f}) {
      EXPECT_NEAR(Evaluate(f[0], t), 1.0f - Evaluate(f[1], 1.0f - t), 1e-5f)
          << EaseName(f[0]) << " at " << t;
      // At t = 0.5 this reads x = 1 - x and so pins the midpoint to 0.5. At the other times it
      // compares the formula of the first half with that of the second, such as 0.25 with 0.75.
      EXPECT_NEAR(Evaluate(f[2], t), 1.0f - Evaluate(f[2], 1.0f - t), 1e-5f)
          << EaseName(f[2]) << " at " << t;
    }
  }
}

TEST(Easing, InOutBackOvershootsBothEnds) {
  // The Back eases leave [0, 1] on purpose, so Evaluate may clamp its input but not its result.
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

// Key fields read time, value, in tangent, out tangent. A segment uses the left key's out tangent
// and the right key's in tangent, each multiplied by the segment's length.
TEST(AnimationCurve, HermiteSegmentsMatchHandValues) {
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Flat ends (0,0)-(1,1): h01(s) = 3s^2 - 2s^3.
  AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  // Slope-1 tangents on (0,0)-(1,1) give the straight line.
  AnimationCurve slopeOne({{0, 0, 1, 1}, {1, 1, 1, 1}});
  // Segment of length 2: tangents scale by dt. At s = 0.5: 0.5*10 + 0.125*(2*2) + 0.5*14.
  AnimationCurve scaled({{2, 10, 0, 2}, {4, 14, 0, 0}});
  // Three keys given out of order: (0,0 out 2), (1,2 flat), (3,0 in -1).
  AnimationCurve three({{3, 0, -1, 0}, {0, 0, 0, 2}, {1, 2, 0, 0}});
  // At 0.25 the flat curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. The clamped rows show the
  // default wrap mode: before the first key and after the last one, that key's value is read.
  const Case cases[] = {
      {"flat 0.25", flat, 0.25f, 0.15625f},
      {"flat 0.5", flat, 0.5f, 0.5f},
      {"flat 0.75", flat, 0.75f, 0.84375f},
      {"slope one 0.25", slopeOne, 0.25f, 0.25f},
      {"slope one 0.8", slopeOne, 0.8f, 0.8f},
      {"scaled 3", scaled, 3.0f, 12.5f},
      {"three 0.5", three, 0.5f, 1.25f},  // 0.125*2 + 0.5*2
      {"three at key", three, 1.0f, 2.0f},
      {"three 2", three, 2.0f, 1.25f},  // 0.5*2 + (-0.125)*(-1*2)
      {"clamped before", three, -1.0f, 0.0f},
      {"clamped after", scaled, 9.0f, 14.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f) << c.what;
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftKeyUntilTheNext) {
  // Put through the Hermite sum, an infinite tangent would yield infinity or NaN, so the segment
  // becomes a step. It keeps the left value 1 up to the next key's time, where 3 takes over at
  // once.
  AnimationCurve outStep({{0, 1, 0, kInf}, {1, 3, 0, 0}, {2, 5, 0, 0}});
  EXPECT_EQ(outStep.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(outStep.Evaluate(0.999f), 1.0f);
  EXPECT_EQ(outStep.Evaluate(1.0f), 3.0f);
  EXPECT_GT(outStep.Evaluate(1.5f), 3.0f);  // the next segment is smooth again
  // Here the infinity is negative and sits on the right key's in tangent; the segment steps just
  // the same.
  AnimationCurve inStep({{0, 1, 0, 0}, {1, 3, -kInf, 0}});
  EXPECT_EQ(inStep.Evaluate(0.7f), 1.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_NEAR(line.Evaluate(1.25f), 1.0f, 1e-6f);
  line.SetPostWrapMode(WrapMode::Loop);
  line.SetPreWrapMode(WrapMode::PingPong);
  // Loop wraps 1.25 to 0.25 and 3.5 to 0.5. The mode before the keys is separate: PingPong mirrors
  // -0.25 to 0.25, where Loop would read 0.75.
  EXPECT_NEAR(line.Evaluate(1.25f), 0.25f, 1e-6f);
  EXPECT_NEAR(line.Evaluate(3.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(line.Evaluate(-0.25f), 0.25f, 1e-6f);
  line.SetPostWrapMode(WrapMode::PingPong);
  // PingPong runs back after the end: 2 - 1.25 = 0.75.
  EXPECT_NEAR(line.Evaluate(1.25f), 0.75f, 1e-6f);
}

TEST(AnimationCurve, HelpersAndDegenerateCurves) {
  EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(1.5f), 3.0f, 1e-6f);
  // Time 0.5 of 2 is s = 0.25, where the flat-ended segment gives 0.15625, times 10.
  EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 2, 10).Evaluate(0.5f), 1.5625f, 1e-6f);
  EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f);
  // A zero-length line is a step, not a division by zero.
  AnimationCurve step = AnimationCurve::Linear(1, 2, 1, 5);
  EXPECT_EQ(step.Evaluate(0.0f), 2.0f);
  EXPECT_EQ(step.Evaluate(2.0f), 5.0f);

  AnimationCurve curve;
  // Without keys a curve reads 0; with a single key it reads that key's value on both sides.
  EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
  curve.AddKey({1, 7, 0, 0});
  EXPECT_EQ(curve.Evaluate(-3.0f), 7.0f);
  EXPECT_EQ(curve.Evaluate(3.0f), 7.0f);
  // AddKey returns the new key's index in time order: time 0 goes in front of the key at 1, and
  // time 2 then lands behind both.
  EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
  EXPECT_EQ(curve.AddKey({2, 0, 0, 0}), 2);
  EXPECT_EQ(curve.Evaluate(std::nanf("")), 0.0f);  // NaN reads the first key
}
