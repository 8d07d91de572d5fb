#include "platform/tween/tween_path.h"

#include <vector>

#include "tween_fixture.h"

using namespace platform;

TEST_F(TweenTest, LinearPathPassesItsPointsAtEvenSpeed) {
  Transform* rider = NewTransform();
  // Three legs of length 2 from the start: each point is reached after a third of the time.
  std::vector<Vector3> points{{2, 0, 0}, {2, 2, 0}, {2, 2, 2}};
  int done = 0;
  tweens.Path(rider, points, 1.5f, {.orient = true}).SetEase(Ease::Linear).OnComplete([&] {
    ++done;
  });
  Run(0.25f);
  ExpectNear(rider->Position(), {1, 0, 0});
  ExpectNear(rider->Forward(), {1, 0, 0});
  Run(0.25f);
  ExpectNear(rider->Position(), points[0]);
  Run(0.5f);
  ExpectNear(rider->Position(), points[1]);
  Run(0.25f);
  ExpectNear(rider->Position(), {2, 2, 1});
  ExpectNear(rider->Forward(), {0, 0, 1});
  Run(0.25f);
  ExpectNear(rider->Position(), points[2], 1e-5f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RelativeLocalPathAndYoyoReturn) {
  Transform* parent = NewTransform("parent");
  parent->SetPosition({0, 10, 0});
  Transform* node = NewTransform("node");
  node->SetParent(parent, false);
  node->SetLocalPosition({1, 0, 0});
  tweens.Path(node, {{0, 0, 4}}, 1.0f, {.local = true})
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  Run(0.5f);
  ExpectNear(node->Position(), {1, 10, 2});
  Run(1.0f);
  ExpectNear(node->LocalPosition(), {1, 0, 2});
  Run(0.5f);
  ExpectNear(node->LocalPosition(), {1, 0, 0}, 1e-5f);
}

TEST(TweenPath, CatmullRomRunsThroughEveryPointAndBends) {
  std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  TweenPath path(points, PathType::CatmullRom, 10);
  ASSERT_EQ(path.Samples().size(), 31u);
  for (size_t i = 0; i < points.size(); ++i) ExpectNear(path.Samples()[i * 10], points[i], 1e-6f);
  ExpectNear(path.PointAt(path.Length()), points.back(), 1e-6f);
  // Rounder than the straight legs, so longer than their sum; between the points it leaves
  // the straight lines.
  float straight = 3.0f * std::sqrt(2.0f);
  EXPECT_GT(path.Length(), straight);
  Vector3 mid = path.Samples()[5];  // halfway along the first leg, y = x when straight
  EXPECT_GT(std::fabs(mid.y - mid.x), 0.05f);

  TweenPath linear(points, PathType::Linear, 10);
  EXPECT_NEAR(linear.Length(), straight, 1e-5f);
  ExpectNear(linear.PointAt(straight / 2), {1.5f, 0.5f, 0});
  ExpectNear(linear.DirectionAt(0.1f), Vector3(1, 1, 0).Normalized());
}

TEST(TweenPath, DegenerateRowsStayFinite) {
  TweenPath empty({}, PathType::CatmullRom, 10);
  ExpectNear(empty.PointAt(1.0f), {0, 0, 0});
  ExpectNear(empty.DirectionAt(1.0f), {0, 0, 0});
  TweenPath repeated({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, PathType::CatmullRom, 0);
  EXPECT_EQ(repeated.Length(), 0.0f);
  ExpectNear(repeated.PointAt(0.5f), {1, 1, 1});
  ExpectNear(repeated.DirectionAt(0.5f), {0, 0, 0});
  // A repeated point in the middle (a zero-length leg) neither stalls nor turns the direction.
  TweenPath stall({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}}, PathType::Linear, 1);
  ExpectNear(stall.DirectionAt(1.0f), {0, 0, 1});
  ExpectNear(stall.DirectionAt(2.0f), {0, 0, 1});
  ExpectNear(stall.PointAt(1.5f), {1, 0, 0.5f});
}
