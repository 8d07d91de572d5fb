#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/bezier_utils.h"
#include "core/utils/list_utills.h"
#include "core/utils/pair.h"
#include "core/utils/vector_utills.h"
#include "platform/log/log.h"
#include "platform/math/random.h"

using platform::LogCapture;
using platform::Random;
using platform::Vector2;
using platform::Vector3;

TEST(VectorUtills, ComponentEdits) {
  EXPECT_EQ(VectorUtills::To3D({1, 2}), Vector3(1, 2, 0));
  EXPECT_EQ(VectorUtills::SetX(Vector2(1, 2), 9), Vector2(9, 2));
  EXPECT_EQ(VectorUtills::SetY(Vector2(1, 2), 9), Vector2(1, 9));
  EXPECT_EQ(VectorUtills::SetX(Vector3(1, 2, 3), 9), Vector3(9, 2, 3));
  EXPECT_EQ(VectorUtills::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
  EXPECT_EQ(VectorUtills::SetZ(Vector3(1, 2, 3), 9), Vector3(1, 2, 9));
  EXPECT_EQ(VectorUtills::Invert({2, -4, 0.5f}), Vector3(0.5f, -0.25f, 2));
  EXPECT_EQ(VectorUtills::CorrectAxis({1, 2, 3}, VectorAxis::X | VectorAxis::Z), Vector3(1, 0, 3));
  EXPECT_EQ(VectorUtills::CorrectAxis({1, 2, 3}, VectorAxis::Y), Vector3(0, 2, 0));
}

TEST(VectorUtills, IsEqualsIsStrictAndOnlyLooksAtTheNamedAxes) {
  // 0.0078125 = 2^-7, so the difference below is exactly the accuracy.
  const float accuracy = 0.0078125f;
  Vector3 a{0.5f, 0.5f, 0.5f};
  Vector3 b{0.5f + accuracy, 0.5f, 0.5f};
  ASSERT_EQ(b.x - a.x, accuracy);
  EXPECT_FALSE(VectorUtills::IsEquals(a, b, accuracy));
  EXPECT_TRUE(VectorUtills::IsEquals(a, b, accuracy * 1.01f));
  EXPECT_FALSE(VectorUtills::IsEquals(b, a, accuracy));  // the difference is absolute

  Vector3 offY{0, 5, 0};
  EXPECT_TRUE(VectorUtills::IsEquals({}, offY, VectorAxis::X | VectorAxis::Z, 0.01f));
  EXPECT_FALSE(VectorUtills::IsEquals({}, offY, VectorAxis::Y, 0.01f));
  EXPECT_FALSE(VectorUtills::IsEquals({}, offY, 0.01f));
}

TEST(BezierUtils, SamplesFromOneHundredthInAccumulatedSteps) {
  // x runs linearly with t and y = 1 + 4t(1 - t), so a sample shows the t it was taken at and
  // is never zero.
  const Vector3 p1{0, 1, 0}, p2{0.5f, 3, 0}, p3{1, 1, 0};
  auto curveAt = [](float t) { return Vector3(t, 1 + 4 * t * (1 - t), 0); };

  std::vector<Vector3> ten = BezierUtils::GetBezierPoints(p1, p2, p3, 10);
  ASSERT_EQ(ten.size(), 10u);
  float t = 0.01f;
  for (int k = 0; k < 10; ++k, t += 1.0f / 10) {
    EXPECT_NEAR(ten[k].x, 0.01f + 0.1f * k, 1e-5f) << k;  // 0.01, 0.11, ..., 0.91
    EXPECT_TRUE(ten[k] == curveAt(t)) << k << ": " << ten[k];
  }

  // 1/150 steps from 0.01 reach t <= 1 only 149 times; the last entry stays zero.
  std::vector<Vector3> many = BezierUtils::GetBezierPoints(p1, p2, p3, 150);
  ASSERT_EQ(many.size(), 150u);
  EXPECT_NEAR(many[148].x, 0.01f + 148.0f / 150, 1e-4f);
  EXPECT_TRUE(many[149] == Vector3::zero());
}

TEST(BezierUtils, NonPositiveAmountIsReportedAndGivesNoPoints) {
  for (int amount : {0, -3}) {
    LogCapture log;
    EXPECT_TRUE(BezierUtils::GetBezierPoints({}, {1, 1, 1}, {2, 0, 0}, amount).empty());
    EXPECT_TRUE(log.ContainsError("amount must be positive")) << amount;
  }
}

TEST(ListUtills, IndexClamps) {
  const std::vector<int> three{10, 20, 30};
  struct Case {
    const char* what;
    int (*clamp)(const std::vector<int>&, int);
    int index;
    int expected;
  };
  const Case cases[] = {
      {"ClampIndex", ListUtills::ClampIndex<std::vector<int>>, -2, 0},
      {"ClampIndex", ListUtills::ClampIndex<std::vector<int>>, 1, 1},
      {"ClampIndex", ListUtills::ClampIndex<std::vector<int>>, 5, 2},
      {"ClampIndexCircle", ListUtills::ClampIndexCircle<std::vector<int>>, 3, 0},
      {"ClampIndexCircle", ListUtills::ClampIndexCircle<std::vector<int>>, -1, 2},
      {"ClampIndexCircle", ListUtills::ClampIndexCircle<std::vector<int>>, 2, 2},
      {"ClampIndexByRemainder", ListUtills::ClampIndexByRemainder<std::vector<int>>, -4, 1},
      {"ClampIndexByRemainder", ListUtills::ClampIndexByRemainder<std::vector<int>>, 5, 2},
      {"ClampIndexByRemainder", ListUtills::ClampIndexByRemainder<std::vector<int>>, INT_MIN, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.clamp(three, c.index), c.expected) << c.what << c.index;

  LogCapture log;
  EXPECT_EQ(ListUtills::ClampIndexByRemainder(std::vector<int>{}, 7), 0);
  EXPECT_TRUE(log.ContainsError("ClampIndexByRemainder"));
}

TEST(ListUtills, QueriesOnListsAndSpans) {
  const std::vector<int> items{1, 2, 3, 4};
  EXPECT_EQ(ListUtills::LastItem(items), 4);
  EXPECT_EQ(ListUtills::LastItemOrDefault(std::vector<int>{}, -1), -1);
  EXPECT_EQ(ListUtills::LastItemOrDefault(std::span(items).first(2), -1), 2);
  EXPECT_EQ(ListUtills::GetFirstNElements(items, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(ListUtills::GetFirstNElements(items, 10), items);
  EXPECT_TRUE(ListUtills::GetFirstNElements(items, -1).empty());
  EXPECT_EQ(ListUtills::ToJoinedString(
                items, [](int v) { return v * 10; }, ", "),
            "10, 20, 30, 40");
  EXPECT_EQ(ListUtills::ToJoinedString(
                std::vector<int>{}, [](int v) { return v; }, ","),
            "");

  LogCapture log;
  EXPECT_EQ(ListUtills::LastItem(std::vector<std::string>{}), "");
  EXPECT_TRUE(log.ContainsError("LastItem"));
}

TEST(ListUtills, ShuffleIsASeededFisherYatesFromTheEnd) {
  std::vector<int> items(10);
  std::iota(items.begin(), items.end(), 0);

  // The same draws, replayed by hand: swap item n - 1 with a draw in [0, n), n = 10 down to 2.
  Random::InitState(5);
  std::vector<int> expected = items;
  for (int n = 10; n > 1; --n) std::swap(expected[Random::Range(0, n)], expected[n - 1]);

  Random::InitState(5);
  std::vector<int> shuffled = items;
  ListUtills::Shuffle(shuffled);
  EXPECT_EQ(shuffled, expected);
  EXPECT_NE(shuffled, items);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));

  // A span shuffles just its part of the list.
  std::vector<int> partly = items;
  ListUtills::Shuffle(std::span(partly).subspan(5));
  EXPECT_TRUE(std::equal(items.begin(), items.begin() + 5, partly.begin()));
  EXPECT_TRUE(std::is_permutation(partly.begin() + 5, partly.end(), items.begin() + 5));
}

TEST(ListUtills, RandomElementsHonourExclusionsAndReportEmptyChoices) {
  Random::InitState(11);
  const std::vector<std::string> names{"a", "b", "c", "d"};
  const std::vector<std::string> excluded{"b", "d"};
  std::set<std::string> seenWithList, seenWithOne;
  for (int i = 0; i < 200; ++i) {
    int index = -2;
    std::string item = ListUtills::GetRandomElement(names, &index);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 4);
    EXPECT_EQ(item, names[index]);
    seenWithList.insert(ListUtills::GetRandomElement(names, std::span(excluded)));
    seenWithOne.insert(ListUtills::GetRandomElement(names, std::string("a")));
  }
  EXPECT_EQ(seenWithList, (std::set<std::string>{"a", "c"}));
  EXPECT_EQ(seenWithOne, (std::set<std::string>{"b", "c", "d"}));

  LogCapture log;
  EXPECT_EQ(ListUtills::GetRandomElement(std::vector<int>{7, 7}, 7), 0);
  EXPECT_TRUE(log.ContainsError("every item is excluded"));
  int index = 3;
  EXPECT_EQ(ListUtills::GetRandomElement(std::vector<int>{}, &index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(log.ContainsError("the list is empty"));
}

TEST(Pair, ItemsByNameAndIndex) {
  Pair<int, std::string> pair(3, "abc");
  EXPECT_EQ(pair.ToString(), "(3, abc)");
  pair.SetItem1(4);
  pair.SetItem2("x");
  EXPECT_EQ(pair.Item1(), 4);
  EXPECT_EQ(std::get<0>(pair[0]), 4);
  EXPECT_EQ(std::get<1>(pair[1]), "x");
  EXPECT_EQ(pair.Length(), 2);
  EXPECT_THROW(pair[2], std::out_of_range);
  EXPECT_THROW(pair[-1], std::out_of_range);

  // Same types on both sides still read by position.
  Pair<int, int> same(1, 2);
  EXPECT_EQ(same[1].index(), 1u);
  EXPECT_EQ(std::get<1>(same[1]), 2);
  EXPECT_EQ((Pair<int, int>().ToString()), "(0, 0)");
}
