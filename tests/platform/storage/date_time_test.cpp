/*
 * Tests DateTime as a count of 100 ns ticks since the start of year 1, converted to and from
 * calendar parts, ISO text and local time. Building from parts or text gives an empty result for
 * bad input, while arithmetic stops at Min and Max instead of failing.
 */
#include "platform/storage/date_time.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

TEST(DateTime, PartsSurviveTicksAndIsoText) {
  struct Case {
    int y, mo, d, h, mi, s;
    int64_t sub;
    const char* iso;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00.0000000"},
      {2024, 2, 29, 13, 5, 9, 1234567, "2024-02-29T13:05:09.1234567"},
      {1970, 1, 1, 0, 0, 0, 0, "1970-01-01T00:00:00.0000000"},
      {9999, 12, 31, 23, 59, 59, 9999999, "9999-12-31T23:59:59.9999999"},
  };
  for (const Case& c : cases) {
    auto t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.sub);
    ASSERT_TRUE(t) << c.iso;
    EXPECT_EQ(t->ToIsoString(), c.iso);
    // Both sides are optionals, so a failed parse shows up as a mismatch instead of an access to
    // an empty value.
    EXPECT_EQ(DateTime::ParseIso(c.iso), t) << c.iso;
    EXPECT_EQ(DateTime::FromTicks(t->TicksSinceEpoch()), *t);
    EXPECT_EQ(t->Year(), c.y);
    EXPECT_EQ(t->Month(), c.mo);
    EXPECT_EQ(t->Day(), c.d);
    EXPECT_EQ(t->Hour(), c.h);
    EXPECT_EQ(t->Minute(), c.mi);
    EXPECT_EQ(t->Second(), c.s);
    EXPECT_EQ(t->SubSecondTicks(), c.sub);
  }
  EXPECT_EQ(DateTime::Min().ToIsoString(), "0001-01-01T00:00:00.0000000");
  EXPECT_EQ(DateTime::Max().ToIsoString(), "9999-12-31T23:59:59.9999999");
  // Known tick count of the Unix epoch in 100 ns units since year 1.
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->TicksSinceEpoch(), 621355968000000000);
}

TEST(DateTime, InvalidPartsAndTextsAreRefused) {
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
  // A second has 10,000,000 ticks, so 9,999,999 is the last valid fraction and this is one past
  // it.
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 10'000'000));
  // The time part is required, a dot needs one to seven digits after it, and zone suffixes are
  // refused rather than ignored.
  for (const char* text :
       {"", "2024-02-29", "2024-02-29 13:05:09", "2024-02-30T00:00:00", "2024-02-29T13:05:09.",
        "2024-02-29T13:05:09.12345678", "2024-02-29T13:05:09Z", "2024-02-29T13:05:09+01:00",
        "20x4-02-29T13:05:09", "2024-02-29T13:05:60"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  // Fraction digits count from the left: ".5" is five tenths, or 5,000,000 ticks, not 5.
  EXPECT_EQ(DateTime::ParseIso("2024-02-29T13:05:09.5")->SubSecondTicks(), 5'000'000);
  EXPECT_EQ(DateTime::ParseIso("2024-02-29T13:05:09")->SubSecondTicks(), 0);
}

TEST(DateTime, ArithmeticCrossesMonthsAndClampsAtTheEnds) {
  DateTime leapDay = *DateTime::FromParts(2024, 2, 29, 12);
  DateTime dayAfter = leapDay + DateTime::Ticks(24h);
  EXPECT_EQ(dayAfter.Month(), 3);
  EXPECT_EQ(dayAfter.Day(), 1);
  // Going back 365 days from 29 February 2024 gives 1 March 2023, so the 366th day lands on 28
  // February.
  EXPECT_EQ((leapDay - DateTime::Ticks(24h * 366)).ToIsoString(), "2023-02-28T12:00:00.0000000");
  EXPECT_EQ(dayAfter - leapDay, DateTime::Ticks(24h));
  EXPECT_EQ(DateTime::Min() - DateTime::Ticks(1s), DateTime::Min());
  EXPECT_EQ(DateTime::Max() + DateTime::Ticks(1s), DateTime::Max());
  // The smallest duration has no positive counterpart, so subtracting it cannot be done by
  // negating and adding. The result must still clamp upwards.
  EXPECT_EQ(DateTime::Min() - DateTime::Ticks::min(), DateTime::Max());
  EXPECT_LT(DateTime::Min(), leapDay);
}

TEST(DateTime, LocalTimeReadsTheProcessTimeZone) {
  setenv("TZ", "UTC-3", 1);  // POSIX sign: three hours east of UTC
  // tzset makes the C library take up the changed TZ value.
  tzset();
  // 22:30 UTC plus three hours is 01:30 on the next day, so the date has to move along with the
  // hour.
  auto moment = std::chrono::sys_days(std::chrono::year{2024} / 3 / 1) + 22h + 30min + 250ms;
  EXPECT_EQ(DateTime::FromLocalTime(moment).ToIsoString(), "2024-03-02T01:30:00.2500000");
  unsetenv("TZ");
  tzset();
}
