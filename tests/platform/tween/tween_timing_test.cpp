/*
 * Checks how tweens spend time: eases, game and real clocks, delays, loops, delayed calls and
 * pausing. The tests step the manual clock to chosen marks and compare the value with what the
 * ease gives there. Values on the way get a tolerance, because float frame times add up with small
 * errors. Final values of plain tweens are mostly compared exactly, since the last update has to
 * write the end itself and not a near miss.
 */
#include <vector>

#include "tween_fixture.h"

using namespace platform;

TEST_F(TweenTest, ValueAtHalfTimeFollowsTheEaseAndEndsExactly) {
  struct Case {
    Ease ease;
    float half;
  };
  const Case cases[] = {
      {Ease::Linear, 5.0f}, {Ease::InQuad, 2.5f}, {Ease::OutQuad, 7.5f}, {Ease::InOutCubic, 5.0f}};
  std::vector<float> values(std::size(cases), 0.0f);
  std::vector<Tween> handles;
  for (size_t i = 0; i < std::size(cases); ++i) {
    handles.push_back(tweens.To(&values[i], 10.0f, 1.0f).SetEase(cases[i].ease));
  }
  Run(0.5f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NEAR(values[i], cases[i].half, 1e-3f) << EaseName(cases[i].ease);
    EXPECT_TRUE(handles[i].IsActive());
  }
  Run(0.5f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(values[i], 10.0f) << EaseName(cases[i].ease);
    EXPECT_FALSE(handles[i].IsActive());
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float value = 0.0f;
  tweens.To(&value, 1.0f, 1.0f);
  Run(0.5f);
  // OutQuad at half time is 1 - 0.5^2 = 0.75; a linear default would give 0.5.
  EXPECT_NEAR(value, 0.75f, 1e-3f);
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  Time::SetTimeScale(0.5f);
  float game = 0.0f;
  float real = 0.0f;
  float delayedReal = 0.0f;
  tweens.To(&game, 1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.To(&real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
  // The delay runs on the tween's own clock too.
  tweens.To(&delayedReal, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetUnscaledTime();
  Run(0.5f);
  // Half a second of real time is 0.25 s of game time at scale 0.5.
  EXPECT_NEAR(game, 0.25f, kTolerance);
  EXPECT_NEAR(real, 0.5f, kTolerance);
  EXPECT_NEAR(delayedReal, 0.0f, kTolerance);
  Run(0.5f);
  EXPECT_NEAR(game, 0.5f, kTolerance);
  EXPECT_EQ(real, 1.0f);
  // The delay used up the first 0.5 s of real time and the tween the second. A delay counted in
  // game time would only be ending now, with the value still at 0.
  EXPECT_NEAR(delayedReal, 0.5f, kTolerance);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
  float value = 0.0f;
  tweens.To(&value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(0.25f);
  EXPECT_EQ(value, 0.0f);
  value = 4.0f;  // changed during the delay: the tween starts from here
  Run(0.75f);
  // One second less the 0.5 s delay is half the duration: halfway from 4 to 10 is 7. A start value
  // read at creation would give 5.
  EXPECT_NEAR(value, 4.0f + 6.0f * 0.5f, 1e-2f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndWhereTheLastRoundEnds) {
  float restart = 0.0f;
  float yoyo = 0.0f;
  float endless = 0.0f;
  int restartDone = 0;
  int yoyoDone = 0;
  Tween r = tweens.To(&restart, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
    ++restartDone;
  });
  Tween y = tweens.To(&yoyo, 10.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetLoops(2, LoopType::Yoyo)
                .OnComplete([&] { ++yoyoDone; });
  // A loop count of -1 repeats without end.
  Tween e = tweens.To(&endless, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Run(1.25f);
  // 0.25 s into the second round: Restart has begun again from 0, while Yoyo is coming back from
  // 10.
  EXPECT_NEAR(restart, 2.5f, 1e-2f);
  EXPECT_NEAR(yoyo, 7.5f, 1e-2f);  // on its way back
  EXPECT_EQ(r.CompletedLoops(), 1);
  Run(0.5f);
  EXPECT_NEAR(yoyo, 2.5f, 1e-2f);
  Run(0.25f);
  // An even number of yoyo rounds ends at the start value.
  EXPECT_EQ(yoyo, 0.0f);
  EXPECT_EQ(yoyoDone, 1);
  EXPECT_FALSE(y.IsActive());
  Run(1.0f);
  // The third round ends at 3 s and stays on 10; no restart follows the last round.
  EXPECT_EQ(restart, 10.0f);
  EXPECT_EQ(restartDone, 1);
  Run(10.25f);
  EXPECT_TRUE(e.IsActive());
  EXPECT_NEAR(endless, 7.5f, 1e-2f);  // 13.25 s: the 14th round runs backwards
  EXPECT_EQ(restartDone, 1);
  EXPECT_EQ(yoyoDone, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
  int calls = 0;
  Tween t = tweens.DelayedCall(0.5f, [&] { ++calls; });
  // 0.5 s is 30 frames, so the 29th must be silent and the 30th must call.
  engine.StepFrames(29);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(t.IsPlaying());
  engine.StepFrames(1);
  EXPECT_EQ(calls, 1);
  Run(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PauseStopsTheClockUntilPlay) {
  float value = 0.0f;
  Tween t = tweens.To(&value, 1.0f, 1.0f).SetEase(Ease::Linear);
  Run(0.25f);
  t.Pause();
  // A paused tween still counts as active; only IsPlaying tells the two states apart.
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Run(1.0f);
  EXPECT_NEAR(value, 0.25f, kTolerance);
  t.Play();
  Run(0.25f);
  // The paused second is not made up for: 0.25 s before the pause and 0.25 s after it.
  EXPECT_NEAR(value, 0.5f, kTolerance);
}

namespace {

// Starts a tween in its Update, as game code does.
class StartsTweenInUpdate : public Component {
 public:
  float value = 0.0f;
  bool started = false;
  void Update() override {
    // Update runs every frame, and without the flag each one would start another tween on the same
    // value.
    if (started) return;
    started = true;
    Engine::Current().GetSystem<TweenSystem>().To(&value, 1.0f, 1.0f, this).SetEase(Ease::Linear);
  }
};

}  // namespace

TEST_F(TweenTest, ATweenCountsTimeFromTheFrameAfterItWasMade) {
  auto* starter = CreateObject("starter")->AddComponent<StartsTweenInUpdate>();
  engine.StepFrames(1);  // made in this frame's Update: no time has passed for it yet
  EXPECT_TRUE(starter->started);
  EXPECT_EQ(starter->value, 0.0f);
  Run(0.5f);
  // Exactly 30 frames count. One extra frame would add 1/60, about 0.017, far more than the
  // tolerance.
  EXPECT_NEAR(starter->value, 0.5f, kTolerance);
}
