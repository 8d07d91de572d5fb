#include "platform/analytics/analytics_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/analytics/memory_analytics_backend.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  AnalyticsServiceTest() { Log::SetStderrEnabled(false); }
  ~AnalyticsServiceTest() override { Log::SetStderrEnabled(true); }

  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : backend->Events()) names.push_back(e.name);
    return names;
  }

  double now = 100.0;
  std::shared_ptr<MemoryAnalyticsBackend> backend = std::make_shared<MemoryAnalyticsBackend>();
  LogCapture log;
};

TEST_F(AnalyticsServiceTest, EventsWaitForFlushAndKeepOrderTypesAndClock) {
  AnalyticsService analytics(backend, [this] { return now; });
  analytics.ReportEvent("level_start", {{"level", "City"}});
  now = 131.25;
  analytics.ReportEvent("level_finish",
                        {{"level", "City"}, {"time", 31.2f}, {"result", true}, {"score", 1.0f}});
  EXPECT_TRUE(backend->Events().empty());
  EXPECT_EQ(analytics.BufferedCount(), 2u);

  ASSERT_TRUE(analytics.Flush());
  ASSERT_EQ(backend->Events().size(), 2u);
  EXPECT_EQ(backend->Events()[0].time, 100.0);
  const AnalyticsEvent& finish = backend->Events()[1];
  EXPECT_EQ(finish.name, "level_finish");
  EXPECT_EQ(finish.time, 131.25);
  std::vector<std::pair<std::string, AnalyticsValueType>> expected = {
      {"level", AnalyticsValueType::Text},
      {"time", AnalyticsValueType::Float},
      {"result", AnalyticsValueType::Boolean},
      {"score", AnalyticsValueType::Float}};
  std::vector<std::pair<std::string, AnalyticsValueType>> got;
  for (const AnalyticsParameter& p : finish.parameters) got.push_back({p.name, p.value.Type()});
  EXPECT_EQ(got, expected);
  EXPECT_EQ(finish.parameters.Find("time")->Float(), 31.2f);
  EXPECT_EQ(analytics.BufferedCount(), 0u);
  EXPECT_TRUE(analytics.Flush());
  EXPECT_EQ(backend->SendCalls(), 1);  // nothing to send, nothing sent
}

TEST_F(AnalyticsServiceTest, ValuesKeepTheirTypesWhateverTheArgumentType) {
  AnalyticsParameters p = {{"literal", "text"},  {"string", std::string("s")},
                           {"flag", false},      {"f", 0.5f},
                           {"d", 0.5},           {"int", 7},
                           {"int64", INT64_MAX}, {"unsigned_short", uint16_t(3)}};
  const std::pair<const char*, AnalyticsValueType> cases[] = {
      {"literal", AnalyticsValueType::Text}, {"string", AnalyticsValueType::Text},
      {"flag", AnalyticsValueType::Boolean}, {"f", AnalyticsValueType::Float},
      {"d", AnalyticsValueType::Double},     {"int", AnalyticsValueType::Long},
      {"int64", AnalyticsValueType::Long},   {"unsigned_short", AnalyticsValueType::Long}};
  for (auto [name, type] : cases) EXPECT_EQ(p.Find(name)->Type(), type) << name;
  EXPECT_EQ(p.Find("int64")->Long(), INT64_MAX);
}

TEST_F(AnalyticsServiceTest, SettingANameAgainReplacesItsValueInPlace) {
  AnalyticsParameters p = {{"b", 1}, {"a", 2}};
  p.Set("b", "again");
  p.Set("c", 3);
  std::vector<std::string> order;
  for (const AnalyticsParameter& e : p) order.push_back(e.name);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(p.Find("b")->Text(), "again");
}

TEST_F(AnalyticsServiceTest, InvalidNamesAndExtraParametersAreDroppedWithWarnings) {
  AnalyticsService analytics(backend, [this] { return now; });
  const std::string tooLong(41, 'a');
  for (const std::string& bad : {std::string(), tooLong, std::string("level start"),
                                 std::string("level-start"), std::string("уровень")}) {
    log.Clear();
    analytics.ReportEvent(bad, {{"level", "x"}});
    EXPECT_TRUE(log.ContainsWarning("analytics event '" + bad + "' dropped")) << bad;
  }
  EXPECT_EQ(analytics.BufferedCount(), 0u);

  AnalyticsParameters many;
  many.Set("bad name", 1);
  many.Set(tooLong, 1);
  for (int i = 0; i < 27; ++i) many.Set("p" + std::to_string(i), i);
  analytics.ReportEvent(std::string(40, 'e'), many);
  analytics.Flush();
  ASSERT_EQ(backend->Events().size(), 1u);
  const AnalyticsParameters& sent = backend->Events()[0].parameters;
  EXPECT_EQ(sent.Size(), AnalyticsService::kMaxParameters);
  EXPECT_EQ(sent.begin()->name, "p0");
  EXPECT_EQ(sent.Find("p24")->Long(), 24);
  EXPECT_EQ(sent.Find("p25"), nullptr);
  EXPECT_TRUE(log.ContainsWarning("parameter 'bad name' dropped"));
  EXPECT_TRUE(log.ContainsWarning("parameter '" + tooLong + "' dropped"));
  EXPECT_TRUE(log.ContainsWarning("parameter 'p25' dropped: more than 25"));
  EXPECT_TRUE(log.ContainsWarning("parameter 'p26' dropped"));
}

TEST_F(AnalyticsServiceTest, NonFiniteNumbersAreKeptWithAWarning) {
  AnalyticsService analytics(backend, [this] { return now; });
  analytics.ReportEvent("level_finish", {{"time", std::numeric_limits<float>::infinity()}});
  analytics.Flush();
  ASSERT_EQ(backend->Events().size(), 1u);
  EXPECT_TRUE(std::isinf(backend->Events()[0].parameters.Find("time")->Float()));
  EXPECT_TRUE(log.ContainsWarning("'time' is not a finite number"));
}

TEST_F(AnalyticsServiceTest, FullBufferDropsTheOldestWithOneWarning) {
  AnalyticsService analytics(
      backend, [this] { return now; }, 3);
  for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) analytics.ReportEvent(name);
  EXPECT_EQ(analytics.BufferedCount(), 3u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsWarning("dropping the oldest, 'e1'"));
  analytics.Flush();
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"e3", "e4", "e5"}));
  EXPECT_TRUE(log.ContainsWarning("2 events were dropped"));
}

TEST_F(AnalyticsServiceTest, EventsTheBackendRefusesAreSentOnceAtTheNextFlush) {
  AnalyticsService analytics(backend, [this] { return now; });
  analytics.ReportEvent("video_ads_started", {{"ad_type", "Banner"}});
  backend->SetFailing(true);
  EXPECT_FALSE(analytics.Flush());
  EXPECT_EQ(analytics.BufferedCount(), 1u);
  analytics.ReportEvent("video_ads_watch", {{"ad_type", "Banner"}});
  backend->SetFailing(false);
  EXPECT_TRUE(analytics.Flush());
  EXPECT_TRUE(analytics.Flush());
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"video_ads_started", "video_ads_watch"}));
}

}  // namespace
