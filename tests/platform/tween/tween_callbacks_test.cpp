/*
 * Pins down what callbacks may do while the tween system is in the middle of updating: start
 * tweens, kill or complete others, or end their own. The tests change the system from inside
 * OnUpdate or OnComplete, step frames of 1/60 s, and then check values, handles and completion
 * counts. The last one covers code that runs when an ended tween's callbacks are released, a step
 * that comes after the kill itself.
 */
#include <memory>
#include <vector>

#include "tween_fixture.h"

using namespace platform;

TEST_F(TweenTest, ACompletionThatStartsTweensRunsThemFromTheNextFrame) {
  float first = 0.0f;
  // The tweens write through pointers into this vector, so it gets its full size before the first
  // of them is made.
  std::vector<float> chained(300, 0.0f);  // enough to grow the storage during the pass
  std::vector<Tween> handles;
  tweens.To(&first, 1.0f, 0.5f).OnComplete([&] {
    for (float& v : chained) handles.push_back(tweens.To(&v, 1.0f, 0.5f).SetEase(Ease::Linear));
  });
  Run(0.5f);
  EXPECT_EQ(first, 1.0f);
  ASSERT_EQ(handles.size(), chained.size());
  // The new tweens were made inside the pass that ended the first one. They must not advance in
  // that pass, so they still read 0 and need their whole 0.5 s from here.
  EXPECT_EQ(chained.front(), 0.0f);
  Run(0.25f);
  EXPECT_NEAR(chained.front(), 0.5f, kTolerance);
  EXPECT_NEAR(chained.back(), 0.5f, kTolerance);
  Run(0.25f);
  for (const Tween& t : handles) EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(chained.back(), 1.0f);
}

TEST_F(TweenTest, AnUpdateCallbackMayKillTweensBeforeAndAfterItAndItself) {
  float before = 0.0f, killer = 0.0f, after = 0.0f, selfish = 0.0f;
  int completions = 0;
  auto count = [&] { ++completions; };
  Tween earlier = tweens.To(&before, 1.0f, 1.0f).OnComplete(count);
  // Declared before the callback and assigned after it: the lambda captures by reference and so
  // can reach a tween made later than its own.
  Tween later;
  tweens.To(&killer, 1.0f, 1.0f).OnComplete(count).OnUpdate([&] {
    if (killer > 0.2f) {
      earlier.Kill();
      later.Kill();
    }
  });
  later = tweens.To(&after, 1.0f, 1.0f).OnComplete(count);
  Tween self;
  self = tweens.To(&selfish, 1.0f, 1.0f).OnComplete(count).OnUpdate([&] { self.Kill(); });
  Run(2.0f);
  EXPECT_FALSE(earlier.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_FALSE(self.IsActive());
  EXPECT_LT(before, 1.0f);
  EXPECT_LT(after, 1.0f);
  // One frame of the default OutQuad ease gives 1 - (59/60)^2, about 0.033, and the kill stops it
  // there.
  EXPECT_LT(selfish, 0.1f);
  EXPECT_EQ(killer, 1.0f);
  EXPECT_EQ(completions, 1);  // only the killer's own
}

TEST_F(TweenTest, CallbacksMayCompleteTweensAndRestartThemselves) {
  float other = 0.0f, value = 0.0f;
  int otherDone = 0, rounds = 0;
  Tween completed = tweens.To(&other, 5.0f, 10.0f).OnComplete([&] { ++otherDone; });
  Tween self;
  // The sweep pattern: each completion starts the next leg; the first also completes another
  // tween, and an update callback completes its own tween.
  std::function<void()> leg = [&] {
    ++rounds;
    // Called in each round, but only the first call finds the tween running, so otherDone stays 1.
    completed.Complete();
    // Round 1 heads for 0 and round 2 for 1; round 3 starts nothing. The three legs take 0.75 s of
    // the 1 s run and leave value at 1.
    if (rounds < 3) {
      self = tweens.To(&value, rounds % 2 ? 0.0f : 1.0f, 0.25f).OnComplete(leg);
    }
  };
  self = tweens.To(&value, 1.0f, 0.25f).OnComplete(leg);
  Run(1.0f);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(otherDone, 1);
  EXPECT_EQ(other, 5.0f);
  EXPECT_EQ(value, 1.0f);

  int done = 0;
  Tween jumper;
  jumper = tweens.To(&value, 7.0f, 1.0f).OnUpdate([&] { jumper.Complete(); }).OnComplete([&] {
    ++done;
  });
  // Complete, called from the tween's own update, writes 7 and calls back; the update still under
  // way must not complete it a second time.
  engine.StepFrames(1);
  EXPECT_EQ(value, 7.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, UpdateCallbackSeesEveryChange) {
  float value = 0.0f;
  std::vector<float> seen;
  tweens.To(&value, 1.0f, 0.1f).OnUpdate([&] { seen.push_back(value); });
  Run(0.5f);
  // 0.1 s is six frames. The finishing frame is reported too, and the rest of the run adds
  // nothing.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.back(), 1.0f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
}

namespace {

// Starts a tween when destroyed: state captured by a callback whose tween has ended.
struct StartsTweenWhenDestroyed {
  StartsTweenWhenDestroyed(float* v, Tween* s) : value(v), started(s) {}
  // A copy would start a tween of its own when destroyed.
  StartsTweenWhenDestroyed(const StartsTweenWhenDestroyed&) = delete;
  ~StartsTweenWhenDestroyed() {
    *started = Engine::Current().GetSystem<TweenSystem>().To(value, 1.0f, 0.5f);
  }
  float* value;
  Tween* started;
};

}  // namespace

TEST_F(TweenTest, ReleasingAnEndedTweensCallbacksMayStartTweens) {
  float value = 0.0f;
  Tween started;
  auto guard = std::make_shared<StartsTweenWhenDestroyed>(&value, &started);
  Tween killed = tweens.DelayedCall(1.0f, [guard] {});
  // Leaves the callback's copy as the last owner, so the destructor runs when the system lets go
  // of the callback.
  guard.reset();
  killed.Kill();
  engine.StepFrames(1);  // the ended tween's callback, and the guard with it, go now
  EXPECT_TRUE(started.IsActive());
  Run(0.5f);
  EXPECT_EQ(value, 1.0f);
}
