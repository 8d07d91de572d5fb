/*
 * Covers how tweens end and what their handles do afterwards. Complete jumps to the final value
 * and calls back; Kill, or the destruction of the target, stops the tween without a callback. A
 * handle that outlives its tween has to turn inert, even when the slot is reused or another engine
 * takes over. An ended tween keeps its slot until a later frame, so the reuse test steps one
 * first. The last test checks that bad arguments are logged and leave no stray tween running.
 */
#include "platform/log/log.h"
#include "tween_fixture.h"

using namespace platform;

TEST_F(TweenTest, CompleteJumpsToTheEndAndCallsBackOnce) {
  float value = 0.0f;
  int calls = 0;
  Tween t = tweens.To(&value, 10.0f, 1.0f).OnComplete([&] { ++calls; });
  Run(0.25f);
  t.Complete();
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  Run(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameAndOfAnEvenYoyoEndsAtTheLastRound) {
  Transform* node = NewTransform();
  node->SetLocalScale({2, 2, 2});
  // The delay is still running, so no start value has been read yet; Complete must reach the end
  // scale all the same.
  tweens.Scale(node, 5.0f, 1.0f).SetDelay(3.0f).Complete();  // never updated
  ExpectNear(node->LocalScale(), {5, 5, 5});

  float value = 1.0f;
  Tween yoyo = tweens.To(&value, 3.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
  Run(0.5f);
  // Two yoyo rounds go 1 to 3 and back to 1. Completing during the first must land where the
  // second ends, at 1 and not at 3.
  yoyo.Complete();
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCallback) {
  float value = 0.0f;
  int calls = 0;
  Tween t = tweens.To(&value, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  Run(0.5f);
  t.Kill();
  float stopped = value;
  EXPECT_NEAR(stopped, 5.0f, 1e-2f);
  EXPECT_FALSE(t.IsActive());
  Run(1.0f);
  // Complete on a killed tween neither moves the value to 10 nor calls back.
  t.Complete();
  EXPECT_EQ(value, stopped);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AnOldHandleNeverReachesTheTweenThatReusedItsSlot) {
  float a = 0.0f;
  float b = 0.0f;
  Tween old = tweens.To(&a, 1.0f, 1.0f);
  old.Kill();
  engine.StepFrames(1);  // the ended tween's slot is freed
  Tween fresh = tweens.To(&b, 1.0f, 1.0f);
  // If the handle knew only its slot, these calls would reach the fresh tween: Kill would end it,
  // and the 5 s delay would hold b at 0.
  old.Kill();
  old.Complete();
  old.SetDelay(5.0f);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old == fresh);
  Run(0.5f);
  EXPECT_GT(b, 0.0f);
  EXPECT_LT(b, 1.0f);
}

TEST(TweenHandle, ReadsInactiveOnceItsEngineIsGoneAndUnderTheNextEngine) {
  Tween kept;
  {
    Engine first;
    kept = first.GetSystem<TweenSystem>().DelayedCall(1.0f, {});
    EXPECT_TRUE(kept.IsActive());
  }
  // The engine that ran the tween is gone, so the handle has to find that out without touching it.
  EXPECT_FALSE(kept.IsActive());
  kept.Complete();
  Engine second;
  Tween fresh = second.GetSystem<TweenSystem>().DelayedCall(1.0f, {});
  // The new engine's first tween may sit in the same slot as the old one did, and the kept handle
  // must not take it for its own.
  EXPECT_FALSE(kept.IsActive());
  kept.Kill();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(Tween{}.IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensSilently) {
  int calls = 0;
  GameObject* mover = CreateObject("mover");
  Tween move = tweens.Move(mover->transform(), {0, 5, 0}, 1.0f).OnComplete([&] { ++calls; });

  struct Owner : Component {
    float value = 0.0f;
  };
  auto* owner = CreateObject("owner")->AddComponent<Owner>();
  // A bare float pointer does not say who owns the memory. Passing the owner ties the tween to the
  // component, so it ends before it could write to a destroyed field.
  Tween owned = tweens.To(&owner->value, 1.0f, 1.0f, owner).OnComplete([&] { ++calls; });

  float free = 0.0f;
  GameObject* holder = CreateObject("holder");
  // The functions touch only a local, so nothing but SetTarget links this tween to the holder.
  Tween bound = tweens.To([&] { return free; }, [&](float v) { free = v; }, 1.0f, 1.0f)
                    .SetTarget(holder)
                    .OnComplete([&] { ++calls; });

  Run(0.25f);
  Destroy(mover);
  Destroy(owner);
  engine.GetScene().DestroyImmediate(holder);
  Run(0.25f);
  // Completing after the targets are gone must not bring a tween back or run its callback.
  move.Complete();
  owned.Complete();
  bound.Complete();
  Run(1.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(owned.IsActive());
  EXPECT_FALSE(bound.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllOfATargetTakesItsTransformTweensToo) {
  GameObject* coin = CreateObject("coin");
  GameObject* other = CreateObject("other");
  float value = 0.0f;
  Tween move = tweens.Move(coin->transform(), {1, 0, 0}, 1.0f);
  Tween scale = tweens.Scale(coin->transform(), 0.0f, 1.0f);
  Tween bound = tweens.To(&value, 1.0f, 1.0f, coin);
  Tween untouched = tweens.Move(other->transform(), {1, 0, 0}, 1.0f);
  // Counts the two tweens on the coin's transform and the one bound to the object itself.
  EXPECT_EQ(tweens.KillAll(coin), 3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(bound.IsActive());
  EXPECT_TRUE(untouched.IsActive());
  // A transform works as the key as well as its object.
  EXPECT_EQ(tweens.KillAll(other->transform()), 1);
}

TEST_F(TweenTest, BadInputIsReportedAndRunsNothing) {
  LogCapture log;
  EXPECT_FALSE(tweens.Move(nullptr, {1, 1, 1}, 1.0f).IsActive());
  EXPECT_TRUE(log.ContainsError("Move was given no transform"));
  EXPECT_FALSE(tweens.To(static_cast<float*>(nullptr), 1.0f, 1.0f).IsActive());
  EXPECT_FALSE(tweens
                   .To(
                       std::function<float()>{}, [](float) {}, 1.0f, 1.0f)
                   .IsActive());
  EXPECT_FALSE(tweens.MoveAxis(NewTransform(), 3, 1.0f, 1.0f).IsActive());
  EXPECT_TRUE(log.ContainsError("axis 3"));

  float value = 0.0f;
  tweens.To(&value, 1.0f, -2.0f);  // runs as an instant tween
  EXPECT_TRUE(log.ContainsWarning("duration must be a number of seconds"));
  float curved = 0.0f;
  tweens.To(&curved, 1.0f, 1.0f).SetEase(AnimationCurve{});
  EXPECT_TRUE(log.ContainsWarning("curve has no keys"));
  float other = 0.0f;
  Tween late = tweens.To(&other, 2.0f, 1.0f);
  Run(0.1f);
  // Too late to count: the start value has already been read, so the call only warns.
  late.SetRelative();
  EXPECT_TRUE(log.ContainsWarning("relative set after the tween started"));
  Run(0.4f);
  EXPECT_EQ(value, 1.0f);
  // Half a second has passed in all; the default OutQuad would show 0.75 here.
  EXPECT_NEAR(curved, 0.5f, kTolerance);  // the empty curve eased linearly
  // Only curved and other are still running: the instant tween has finished, and the refused calls
  // left nothing behind.
  EXPECT_EQ(tweens.ActiveCount(), 2);
}
