/*
 * Feeds text to the replay parser and checks its two outputs side by side: the replay with its
 * events and optional level, and the list of error messages. A malformed line adds a message
 * without ending the parse, so one text can mix good and bad lines. A file that cannot be loaded
 * is reported through the same list.
 */
#include "platform/input/pointer_replay.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PointerReplay, ParsesEventsLevelLineAndComments) {
  std::vector<std::string> errors;
  PointerReplay r = PointerReplay::Parse(
      "# level 3\n\n# a comment\n0.5 down 540 960\n0.75 up 540.5 961\n", errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(r.level, 3);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_DOUBLE_EQ(r.events[1].time, 0.75);
  EXPECT_EQ(r.events[1].action, PointerAction::Up);
  EXPECT_FLOAT_EQ(r.events[1].position.x, 540.5f);
}

TEST(PointerReplay, ReportsEachMalformedLineAndKeepsTheRest) {
  std::vector<std::string> errors;
  PointerReplay r = PointerReplay::Parse(
      "1 down 1 2\nabc down 1 2\n2 jump 1 2\n0.5 up 1 2\n3 up 1\n4 up 5 6\n5 up 1e300 1\n", errors);
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_NE(errors[4].find("line 7"), std::string::npos);  // beyond a float's range
  EXPECT_NE(errors[0].find("line 2"), std::string::npos);
  EXPECT_NE(errors[2].find("backwards"), std::string::npos);
  EXPECT_EQ(r.events.size(), 2u);
  // An empty optional keeps "no level given" apart from level 0.
  EXPECT_FALSE(r.level.has_value());
}

TEST(PointerReplay, ProblemsPastTheLimitAreCountedInOneLine) {
  std::string text = "0.5 down 1 2\n";
  for (int i = 0; i < 1'000'000; ++i) text += "x\n";
  text += std::string(100000, '7') + "x down 1 2\n";
  std::vector<std::string> errors;
  PointerReplay r = PointerReplay::Parse(text, errors);
  // The million "x" lines and the huge token make 1,000,001 problems; those past the limit share
  // one closing entry.
  ASSERT_EQ(errors.size(), PointerReplay::kMaxReportedProblems + 1);
  EXPECT_EQ(errors.front(), "line 2: bad time 'x'");
  EXPECT_EQ(errors.back(), std::to_string(1'000'001 - PointerReplay::kMaxReportedProblems) +
                               " more malformed lines");
  EXPECT_EQ(r.events.size(), 1u);
  // A huge token is cut in its message.
  errors.clear();
  PointerReplay::Parse(std::string(100000, '7') + "x down 1 2\n", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "line 1: bad time '" + std::string(20, '7') + "...'");
}

TEST(PointerReplay, MissingFileIsOneError) {
  std::vector<std::string> errors;
  PointerReplay::Load("/nonexistent/replay.txt", errors);
  EXPECT_EQ(errors.size(), 1u);
}

TEST(PointerReplay, ALevelOutOfRangeIsRefusedAndABadWordIsQuotedPrintably) {
  std::vector<std::string> errors;
  // The level fits an int but exceeds the accepted maximum. The bad word is cut at 20 source bytes
  // before escaping: two escaped bytes and 18 of the 40 x's.
  PointerReplay r = PointerReplay::Parse(
      "# level 2147483647\n\x01\xff" + std::string(40, 'x') + " down 1 2\n", errors);
  EXPECT_FALSE(r.level.has_value());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("from 0 to 1000000"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("'\\x01\\xff" + std::string(18, 'x') + "...'"), std::string::npos)
      << errors[1];
}
