/*
 * Checks tweens that drive a transform (world and local position, single axes, rotation, scale)
 * and those that go through getter and setter functions. Each test sets up a start pose, starts
 * its tweens, and compares the pose part way and at the end. It also covers the options that
 * decide what the ends are, SetRelative and From, and eases given as a curve, whose last value
 * need not be 1.
 */
#include <vector>

#include "tween_fixture.h"

using namespace platform;

TEST_F(TweenTest, PositionTweensInWorldAndLocalSpace) {
  Transform* parent = NewTransform("parent");
  parent->SetPosition({10, 0, 0});
  Transform* world = NewTransform("world");
  world->SetParent(parent);
  world->SetPosition({10, 0, 0});
  Transform* local = NewTransform("local");
  // Keeping the local pose puts this node at the parent's origin, so local 0 to 2 covers the same
  // world path, 10 to 12, as the other node.
  local->SetParent(parent, false);
  tweens.Move(world, {12, 0, 0}, 1.0f).SetEase(Ease::Linear);
  tweens.MoveLocal(local, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Run(0.5f);
  ExpectNear(world->Position(), {11, 0, 0});
  ExpectNear(local->Position(), {11, 0, 0});
  Run(0.5f);
  ExpectNear(world->Position(), {12, 0, 0}, 1e-5f);
  ExpectNear(local->LocalPosition(), {2, 0, 0}, 1e-5f);
}

TEST_F(TweenTest, AxisTweensOfOneTransformStayIndependent) {
  Transform* coin = NewTransform();
  coin->SetPosition({0, 0, 3});
  // Each axis tween may change only its own component. Writing back a whole position stored at the
  // start would undo the other tween's work and could lose the 3 in z.
  tweens.MoveAxis(coin, 0, 4.0f, 1.0f).SetEase(Ease::Linear);
  tweens.MoveAxis(coin, 1, 8.0f, 0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  ExpectNear(coin->Position(), {1, 4, 3});
  Run(0.75f);
  ExpectNear(coin->Position(), {4, 8, 3});
}

TEST_F(TweenTest, RotationSlerpsTheShortWayAndEulerTurnsPastAFullCircle) {
  Transform* node = NewTransform();
  node->SetRotation(Quaternion::Euler(0, 350, 0));
  tweens.Rotate(node, Quaternion::Euler(0, 30, 0), 1.0f).SetEase(Ease::Linear);
  Transform* spinner = NewTransform();
  // As a quaternion, 720 degrees is no turn at all, so the angles themselves have to be
  // interpolated.
  tweens.RotateEuler(spinner, {0, 0, 720}, 1.0f, true).SetEase(Ease::Linear).SetRelative();
  Run(0.5f);
  // 350 -> 30 is 40 degrees through 0, not 320 degrees back.
  EXPECT_NEAR(Quaternion::Angle(node->Rotation(), Quaternion::Euler(0, 10, 0)), 0.0f, 0.1f);
  Run(0.25f);  // 3/4 of two turns: 540 degrees
  EXPECT_NEAR(Quaternion::Angle(spinner->LocalRotation(), Quaternion::Euler(0, 0, 180)), 0.0f,
              0.5f);
  Run(0.25f);
  EXPECT_EQ(node->Rotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(TweenTest, RelativeAndFromSettleTheEndsAtTheStart) {
  Transform* node = NewTransform();
  node->SetPosition({1, 0, 0});
  // Relative adds the given vector to the position at the start, so the end is (1, 2, 0).
  tweens.Move(node, {0, 2, 0}, 1.0f).SetRelative();
  node->SetLocalScale({3, 3, 3});
  // From makes the given 0 the start and the current scale 3 the end; after one linear frame that
  // is 3/60 = 0.05.
  tweens.Scale(node, 0.0f, 1.0f).From().SetEase(Ease::Linear);
  engine.StepFrames(1);
  EXPECT_NEAR(node->LocalScale().x, 3.0f / 60.0f, 1e-4f);  // from 0 up to the scale it had
  Run(1.0f);
  ExpectNear(node->Position(), {1, 2, 0}, 1e-5f);
  ExpectNear(node->LocalScale(), {3, 3, 3}, 1e-5f);
}

TEST_F(TweenTest, IntAndVectorTweensThroughFunctions) {
  int shown = 0;
  std::vector<int> written;
  Vector3 offset{1, 1, 1};
  tweens.ToInt([&] { return shown; }, [&](int v) { shown = v, written.push_back(v); }, 100, 1.0f)
      .SetEase(Ease::Linear);
  tweens.ToVector([&] { return offset; }, [&](Vector3 v) { offset = v; }, Vector3{3, 1, -1}, 1.0f)
      .SetEase(Ease::Linear);
  Run(0.5f);
  // Rounding to whole numbers and small errors in time allow one step either way.
  EXPECT_NEAR(shown, 50, 1);
  ExpectNear(offset, {2, 1, 0});
  Run(0.5f);
  EXPECT_EQ(shown, 100);
  // Rounded values may repeat but must not step back.
  for (size_t i = 1; i < written.size(); ++i) EXPECT_GE(written[i], written[i - 1]);
}

TEST_F(TweenTest, ACurveEasesByItsValuesEvenBackToTheStart) {
  // A pulse: up to the end value at half time and back to the start.
  AnimationCurve pulse({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0, 0}});
  Transform* icon = NewTransform();
  Tween t = tweens.Scale(icon, 2.0f, 1.0f).SetEase(pulse);
  Run(0.25f);
  // A quarter of the time is the middle of the flat-ended first segment: 0.5, so halfway from
  // scale 1 to 2.
  ExpectNear(icon->LocalScale(), Vector3::one() * 1.5f, 1e-2f);  // Hermite midpoint
  Run(0.25f);
  ExpectNear(icon->LocalScale(), {2, 2, 2});
  Run(0.5f);
  // The curve ends at 0, which means the start scale. Jumping to the target value at the end would
  // wrongly leave 2 here.
  ExpectNear(icon->LocalScale(), {1, 1, 1}, 1e-5f);
  EXPECT_FALSE(t.IsActive());

  icon->SetLocalScale({1, 1, 1});
  Tween completed = tweens.Scale(icon, 2.0f, 1.0f).SetEase(pulse);
  Run(0.5f);
  // Complete goes by the curve's last value as well: from the peak at 2 it lands on 1.
  completed.Complete();
  ExpectNear(icon->LocalScale(), {1, 1, 1}, 1e-5f);
}
