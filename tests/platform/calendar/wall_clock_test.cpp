/*
 * Checks that the wall clock follows system time until a start is set, and from then on adds the
 * engine's elapsed time to that start.
 */
#include "platform/calendar/wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/engine.h"

using namespace platform;

TEST(WallClock, AFixedStartRunsOnTheEnginesClockAndAnUnfixedOneReadsTheSystem) {
  Engine engine;
  WallClock& clock = WallClock::Current();
  EXPECT_FALSE(clock.IsFixed());
  DateTime system = DateTime::FromLocalTime(std::chrono::system_clock::now());
  // The hour of slack allows for the two clocks being read at different moments.
  EXPECT_LT(std::chrono::abs(clock.Now() - system), std::chrono::hours(1));

  DateTime start = *DateTime::ParseIso("2027-01-05T10:00:00");
  engine.StepFrames(30);  // time before the start is fixed does not count
  clock.SetNow(start);
  EXPECT_EQ(clock.Now(), start);
  engine.StepFrames(90, 1.0 / 60.0);
  EXPECT_EQ(clock.Now(), start + std::chrono::milliseconds(1500));
  // A single three-hour step must count in full, taking 10:00:01.5 to 13:00:01.5.
  engine.StepFrames(1, 3 * 3600.0);
  EXPECT_EQ(clock.Now().ToIsoString(), "2027-01-05T13:00:01.5000000");
}
