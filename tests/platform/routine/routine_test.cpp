#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

std::vector<std::string> trace;

Routine WaitGame(double seconds, std::string tag) {
  co_await WaitSeconds{seconds};
  trace.push_back(tag);
}

Routine WaitReal(double seconds, std::string tag) {
  co_await WaitRealSeconds{seconds};
  trace.push_back(tag);
}

Routine Frames(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame{};
  }
}

Routine Inner(std::string* out) {
  *out += "i1";
  co_await NextFrame{};
  *out += "i2";
}

Routine Outer(std::string* out) {
  *out += "o1";
  co_await Inner(out);
  *out += "o2";
}

Routine EndFrame(std::vector<std::string>* order) {
  co_await EndOfFrame{};
  order->push_back("end");
}

struct Host : Component {
  std::vector<std::string>* order = nullptr;
  void LateUpdate() override {
    if (order) order->push_back("late");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() { trace.clear(); }
  Engine engine;
  GameObject* host = CreateObject("Host");
  Host* component = host->AddComponent<Host>();
};

}  // namespace

TEST_F(RoutineTest, ScaledWaitsStallUnderSlowMotionAndRealWaitsDoNot) {
  Time::SetTimeScale(0.5f);
  component->StartRoutine(WaitGame(1.0, "game"));
  component->StartRoutine(WaitReal(1.0, "real"));
  engine.StepFrames(61);  // just over one real second
  EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
  engine.StepFrames(60);  // just over two real seconds: one game second
  EXPECT_EQ(trace, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, ScaleZeroFreezesGameWaitsOnly) {
  Time::SetTimeScale(0.0f);
  component->StartRoutine(WaitGame(0.1, "game"));
  component->StartRoutine(WaitReal(0.1, "real"));
  engine.StepFrames(600);
  EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
  int count = 0;
  component->StartRoutine(Frames(&count));
  EXPECT_EQ(count, 1);
  engine.StepFrames(3);
  EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, StopsWhenStoppedDestroyedOrSwitchedOff) {
  int a = 0, b = 0, c = 0;
  RoutineHandle ha = component->StartRoutine(Frames(&a));
  GameObject* other = CreateObject("Other");
  other->AddComponent<Host>()->StartRoutine(Frames(&b));
  GameObject* third = CreateObject("Third");
  third->AddComponent<Host>()->StartRoutine(Frames(&c));
  component->StopRoutine(ha);
  component->StopRoutine(ha);  // a second stop is ignored
  Destroy(other);
  third->SetActive(false);
  engine.StepFrames(5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);  // a destroy request stops it at once
  EXPECT_EQ(c, 1);
  third->SetActive(true);
  engine.StepFrames(2);
  EXPECT_EQ(c, 1);  // switching back on does not revive it
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEnd) {
  std::string out;
  component->StartRoutine(Outer(&out));
  EXPECT_EQ(out, "o1i1");
  engine.StepFrames(1);
  EXPECT_EQ(out, "o1i1i2o2");
}

TEST_F(RoutineTest, EndOfFrameWaitsRunAfterLateUpdate) {
  std::vector<std::string> order;
  component->order = &order;
  component->StartRoutine(EndFrame(&order));
  engine.StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"late", "end"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
  LogCapture capture;
  host->SetActive(false);
  int count = 0;
  EXPECT_FALSE(component->StartRoutine(Frames(&count)));
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(capture.ContainsError("inactive"));
}

TEST(RoutineScheduler, ManyPendingTimedCallsAreResumedInDueOrder) {
  Engine engine;
  RoutineScheduler& s = engine.Routines();
  trace.clear();
  s.Start(WaitGame(0.3, "c"));
  s.Start(WaitGame(0.1, "a"));
  s.Start(WaitGame(0.2, "b"));
  engine.StepFrames(30);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(s.Count(), 0u);
}
