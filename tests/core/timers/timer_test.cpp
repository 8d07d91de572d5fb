#include "core/timers/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/timers/custom_updater.h"
#include "core/timers/unscaled_timer.h"
#include "platform/engine/engine.h"

using namespace platform;
using CustomUpdate::Timer;
using CustomUpdate::UnscaledTimer;

namespace {

struct Probe : ICustomUpdate {
  std::vector<float> deltas;
  void CustomUpdate(float deltaTime) override { deltas.push_back(deltaTime); }
};

class TimerTest : public ::testing::Test {
 protected:
  Engine engine;
  CustomUpdater& updater = CustomUpdater::Instance();

  // Steps frames until the timer completes; returns the real time then, or -1.
  double RunUntilComplete(CustomUpdate::TimerBase& timer, int maxFrames) {
    double completedAt = -1;
    timer.OnComplete.Add([&] { completedAt = Time::UnscaledTime(); });
    for (int i = 0; i < maxFrames && completedAt < 0; ++i) engine.StepFrames(1);
    return completedAt;
  }
};

}  // namespace

TEST_F(TimerTest, UnscaledTimerCountsRealTimeAndTimerGameTime) {
  Time::SetTimeScale(0.1f);
  UnscaledTimer real(5.0f);
  Timer game(5.0f);
  real.Start();
  game.Start();
  // Both count from the frame after the end of the frame they were registered in.
  EXPECT_NEAR(RunUntilComplete(real, 400), 5.0, 2.5 / 60);
  EXPECT_NEAR(RunUntilComplete(game, 4000), 50.0, 2.5 / 60);
  EXPECT_FALSE(real.IsRunning());
  EXPECT_FALSE(game.IsRunning());
}

TEST_F(TimerTest, PassesGiveGameAndRealFrameDeltas) {
  Time::SetTimeScale(0.0f);
  Probe scaled, real;
  updater.Register(&scaled);
  updater.RegisterUnscaled(&real);
  engine.StepFrames(1, 0.05);  // registrations take effect at the end of this frame
  EXPECT_TRUE(scaled.deltas.empty());
  EXPECT_TRUE(real.deltas.empty());
  engine.StepFrames(2, 0.05);
  EXPECT_EQ(scaled.deltas, (std::vector<float>{0.0f, 0.0f}));
  ASSERT_EQ(real.deltas.size(), 2u);
  EXPECT_NEAR(real.deltas[0], 0.05f, 1e-6);
  EXPECT_NEAR(real.deltas[1], 0.05f, 1e-6);
}

TEST_F(TimerTest, RegistrationsCountEachTimeAndUnregisterTakesOutOne) {
  Probe twice, never;
  updater.Register(&twice);
  updater.Register(&twice);
  updater.Register(&never);
  updater.Unregister(&never);  // same frame: never updated
  engine.StepFrames(2);
  EXPECT_EQ(twice.deltas.size(), 2u);
  EXPECT_TRUE(never.deltas.empty());
  updater.Unregister(&twice);
  engine.StepFrames(2);  // the removal lands at the end of the first of these frames
  EXPECT_EQ(twice.deltas.size(), 5u);
}

TEST_F(TimerTest, TimerStoppedByItsOwnTickDoesNotComplete) {
  UnscaledTimer timer(0.01f);
  bool completed = false;
  timer.OnTick.Add([&](float) { timer.Stop(); });
  timer.OnComplete.Add([&] { completed = true; });
  timer.Start();
  engine.StepFrames(5);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, StartOnARunningTimerTicksItTwicePerFrame) {
  UnscaledTimer timer(100.0f);
  int ticks = 0;
  timer.OnTick.Add([&](float) { ++ticks; });
  timer.Start();
  engine.StepFrames(2);
  EXPECT_EQ(ticks, 1);
  timer.Start();
  engine.StepFrames(1);  // the second registration lands at the end of this frame
  ticks = 0;
  engine.StepFrames(3);
  EXPECT_EQ(ticks, 6);
}

TEST_F(TimerTest, PausedTimerKeepsItsCount) {
  UnscaledTimer timer(0.5f);
  bool completed = false;
  timer.OnComplete.Add([&] { completed = true; });
  timer.Start();
  engine.StepFrames(16);  // 15 ticks counted: 0.25 s
  timer.Pause();
  engine.StepFrames(60);
  EXPECT_FALSE(completed);
  timer.Resume();
  engine.StepFrames(14);
  EXPECT_FALSE(completed);
  engine.StepFrames(2);
  EXPECT_TRUE(completed);
}

TEST_F(TimerTest, CompletionHandlersRunOnceAndMayRestartTheTimer) {
  UnscaledTimer timer(1.0f);
  int completions = 0, restarts = 0;
  timer.OnComplete.Add([&] { ++completions; });
  timer.Complete();
  timer.Complete();
  EXPECT_EQ(completions, 1);
  // A handler that subscribes again and restarts makes a repeating timer.
  std::function<void()> again = [&] {
    ++restarts;
    timer.OnComplete.Add(again);
    timer.Start();
  };
  timer.OnComplete.Add(again);
  timer.Start();
  engine.StepFrames(60 * 3 + 10);
  EXPECT_EQ(restarts, 3);
  EXPECT_EQ(timer.OnComplete.Count(), 1u);
}

TEST_F(TimerTest, TimerDestroyedWhileRegisteredIsNoLongerUpdated) {
  auto pending = std::make_unique<UnscaledTimer>(1.0f);
  auto running = std::make_unique<Timer>(1.0f);
  pending->Start();
  running->Start();
  engine.StepFrames(2);
  int ticks = 0;
  running->OnTick.Add([&](float) { ++ticks; });
  pending->Start();  // a registration still to land
  pending.reset();
  running.reset();
  engine.StepFrames(3);
  EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, TimerMayBeDestroyedByItsOwnHandlers) {
  auto byTick = std::make_unique<UnscaledTimer>(10.0f);
  auto byCompletion = std::make_unique<UnscaledTimer>(0.01f);
  byTick->OnTick.Add([&](float) { byTick.reset(); });
  byCompletion->OnComplete.Add([&] { byCompletion.reset(); });
  byTick->Start();
  byCompletion->Start();
  engine.StepFrames(3);
  EXPECT_EQ(byTick, nullptr);
  EXPECT_EQ(byCompletion, nullptr);
}

namespace {

// Stops its timer when destroyed, as services holding timers do.
struct TimerOwner : Component {
  UnscaledTimer timer{1.0f};
  void OnDestroy() override { timer.Stop(); }
};

}  // namespace

TEST(TimerShutdown, TimerStoppedWhileTheEngineShutsDownAfterItsUpdater) {
  const size_t liveBefore = ObjectRegistry::LiveCount();
  auto engine = std::make_unique<Engine>();
  // Made before the updater, so it is torn down after it.
  auto* owner = CreateObject("Owner")->AddComponent<TimerOwner>();
  owner->timer.Start();
  engine->StepFrames(2);
  engine.reset();  // the stop reaches a new updater, which goes with the rest
  EXPECT_EQ(ObjectRegistry::LiveCount(), liveBefore);
}
