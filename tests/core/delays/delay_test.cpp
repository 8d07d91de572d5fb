#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/delays/delay_manager.h"
#include "platform/engine/engine.h"

using namespace platform;

namespace {

std::vector<std::string> trace;

// Asks for delayed calls from inside its Update, on the frame `when`.
struct Asker : Component {
  uint64_t when = 0;
  void Update() override {
    if (Time::FrameCount() != when) return;
    trace.push_back("update" + std::to_string(when));
    DelayManager::Instance().ExecuteInOneFrame(
        [] { trace.push_back("next" + std::to_string(Time::FrameCount())); });
    DelayManager::Instance().ExecuteInEndOnFrame(
        [] { trace.push_back("end" + std::to_string(Time::FrameCount())); });
  }
  void LateUpdate() override {
    if (Time::FrameCount() == when) trace.push_back("late" + std::to_string(when));
  }
};

Routine Twice(int* count) {
  ++*count;
  co_await NextFrame{};
  ++*count;
}

class DelayTest : public ::testing::Test {
 protected:
  DelayTest() { trace.clear(); }
  Engine engine;
  DelayManager& delays = DelayManager::Instance();

  // Real time, on the engine's clock, at which the call ran; -1 when it has not.
  static DelayManager::Callback Stamp(double* at) {
    return [at] { *at = Time::UnscaledTime(); };
  }
};

}  // namespace

TEST_F(DelayTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
  Time::SetTimeScale(0.5f);
  double scaled = -1, real = -1;
  delays.ExecuteInTime(1.0f, Stamp(&scaled));
  delays.ExecuteInTimeUnscaled(1.0f, Stamp(&real));
  engine.StepFrames(150);
  EXPECT_NEAR(real, 1.0, 1.5 / 60);
  EXPECT_NEAR(scaled, 2.0, 1.5 / 60);
}

TEST_F(DelayTest, TimeScaleZeroStallsOnlyScaledCalls) {
  Time::SetTimeScale(0.0f);
  double scaled = -1, real = -1;
  delays.ExecuteInTime(0.1f, Stamp(&scaled));
  delays.ExecuteInTimeUnscaled(0.1f, Stamp(&real));
  engine.StepFrames(600);
  EXPECT_EQ(scaled, -1);
  EXPECT_NEAR(real, 0.1, 1.5 / 60);
  Time::SetTimeScale(1.0f);
  engine.StepFrames(7);
  EXPECT_GT(scaled, 10.0);
}

TEST_F(DelayTest, CallsAskedInAnUpdateRunAtTheEndOfThatFrameAndInTheNext) {
  CreateObject("Asker")->AddComponent<Asker>()->when = 2;
  engine.StepFrames(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"update2", "late2", "end2", "next3"}));
}

TEST_F(DelayTest, StoppingCancelsOnlyPendingCalls) {
  int ran = 0;
  RoutineHandle cancelled = delays.ExecuteInTime(0.5f, [&] { ran += 100; });
  RoutineHandle done = delays.ExecuteInOneFrame([&] { ++ran; });
  delays.ExecuteInTime(0.5f, [&] { ++ran; });
  delays.StopExecuter(cancelled);
  engine.StepFrames(2);
  delays.StopExecuter(done);  // already ran
  delays.StopExecuter(RoutineHandle{});
  delays.StopExecuter(cancelled);
  engine.StepFrames(60);
  EXPECT_EQ(ran, 2);
}

TEST_F(DelayTest, EmptyCallbackWaitsThenEnds) {
  size_t before = engine.Routines().Count();
  RoutineHandle handle = delays.ExecuteInTimeUnscaled(0.25f, nullptr);
  engine.StepFrames(10);
  EXPECT_TRUE(engine.Routines().IsRunning(handle));
  engine.StepFrames(10);
  EXPECT_FALSE(engine.Routines().IsRunning(handle));
  EXPECT_EQ(engine.Routines().Count(), before);
}

TEST_F(DelayTest, PendingCallsSurviveTheReplacementOfALevel) {
  int ran = 0;
  delays.ExecuteInTime(0.2f, [&] { ++ran; });
  CreateObject("Level");
  engine.GetScene().UnloadNonPersistent();
  engine.StepFrames(20);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(&DelayManager::Instance(), &delays);
}

TEST_F(DelayTest, RoutinesRunOnTheManagersObject) {
  int count = 0;
  RoutineHandle handle = delays.ExecuteRoutine(Twice(&count));
  EXPECT_EQ(count, 1);
  engine.StepFrames(1);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(engine.Routines().IsRunning(handle));
}
