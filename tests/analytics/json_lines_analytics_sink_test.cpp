#include "platform/analytics/json_lines_analytics_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/analytics/analytics_service.h"
#include "platform/log/log.h"
#include "platform/storage/save_folder.h"
#include "storage/temp_folder.h"

using namespace platform;

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class JsonLinesSinkTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = AnalyticsEventsFile(folder.Path());
  double now = 0;
};

TEST_F(JsonLinesSinkTest, LineKeepsOrderAndTypes) {
  AnalyticsEvent event{"level_finish",
                       {{"level", "Город \"1\""},
                        {"time", 31.2f},
                        {"result", true},
                        {"count", int64_t(9007199254740993)},
                        {"ratio", 0.1},
                        {"nan", std::nan("")}},
                       12.5};
  EXPECT_EQ(JsonLinesAnalyticsSink::FormatLine(event),
            R"({"name":"level_finish","time":12.5,"parameters":[)"
            R"({"name":"level","type":"string","value":"Город \"1\""},)"
            R"({"name":"time","type":"float","value":31.2},)"
            R"({"name":"result","type":"bool","value":true},)"
            R"({"name":"count","type":"long","value":9007199254740993},)"
            R"({"name":"ratio","type":"double","value":0.1},)"
            R"({"name":"nan","type":"double","value":null}]})");
  // The shortest float text reads back as the same float.
  for (float f : {31.2f, 1.0f / 3.0f, 1e-30f, 3.4028235e38f, -0.0f}) {
    auto line = nlohmann::json::parse(JsonLinesAnalyticsSink::FormatLine({"e", {{"f", f}}, 0}));
    EXPECT_EQ(line["parameters"][0]["value"].get<float>(), f);
  }
}

TEST_F(JsonLinesSinkTest, EachFlushAppendsItsEventsAsLines) {
  AnalyticsService analytics(std::make_shared<JsonLinesAnalyticsSink>(file),
                             [this] { return now; });
  analytics.ReportEvent("level_start", {{"level", "A"}});
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_TRUE(analytics.Flush());
  now = 2;
  analytics.ReportEvent("level_finish", {{"level", "A"}, {"result", false}});
  analytics.ReportEvent("level_start", {{"level", "B"}});
  ASSERT_TRUE(analytics.Flush());

  std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u);
  std::vector<std::pair<std::string, std::string>> got;
  for (const std::string& line : lines) {
    auto j = nlohmann::json::parse(line);
    got.push_back({j["name"], j["parameters"][0]["value"]});
  }
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                     {"level_start", "A"}, {"level_finish", "A"}, {"level_start", "B"}}));
  EXPECT_EQ(nlohmann::json::parse(lines[1])["time"], 2);
}

TEST_F(JsonLinesSinkTest, ATornLastLineStaysOnItsOwnLine) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "{\"name\":\"level_start\",\"ti";
  JsonLinesAnalyticsSink sink(file);
  ASSERT_TRUE(sink.Send(std::vector<AnalyticsEvent>{{"level_start", {}, 1}}));
  std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"name\":\"level_start\",\"ti");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "level_start");
}

// What --print-events prints: each event once, when it is reported, as the file's line.
TEST_F(JsonLinesSinkTest, TheReportObserverHearsEachEventAtOnceAsTheLineTheFileGets) {
  AnalyticsService analytics(std::make_shared<JsonLinesAnalyticsSink>(file),
                             [this] { return now; });
  std::vector<std::string> heard;
  analytics.SetReportObserver([&](const AnalyticsEvent& event) {
    heard.push_back(JsonLinesAnalyticsSink::FormatLine(event));
  });
  analytics.ReportEvent("video_ads_available", {{"ad_type", "Rewarded"}, {"connection", true}});
  analytics.ReportEvent("level_start", {{"level", "A"}});
  EXPECT_EQ(heard.size(), 2u);
  analytics.Flush();
  EXPECT_EQ(Lines(file), heard);
}

TEST_F(JsonLinesSinkTest, UnwritableFileIsReportedAndEventsStayBufferedHeardOnce) {
  Log::SetStderrEnabled(false);
  LogCapture log;
  std::filesystem::create_directories(file);  // a folder where the file should be
  AnalyticsService analytics(std::make_shared<JsonLinesAnalyticsSink>(file),
                             [this] { return now; });
  int heard = 0;
  analytics.SetReportObserver([&](const AnalyticsEvent&) { ++heard; });
  analytics.ReportEvent("level_start", {{"level", "A"}});
  EXPECT_FALSE(analytics.Flush());
  EXPECT_TRUE(log.ContainsError("analytics events not written to '" + file.string() + "'"));
  EXPECT_EQ(analytics.BufferedCount(), 1u);
  std::filesystem::remove(file);
  EXPECT_TRUE(analytics.Flush());
  EXPECT_EQ(Lines(file).size(), 1u);
  EXPECT_EQ(heard, 1);
  Log::SetStderrEnabled(true);
}

TEST_F(JsonLinesSinkTest, WithoutAFileEventsAreTakenAndNothingIsWritten) {
  AnalyticsService analytics(std::make_shared<JsonLinesAnalyticsSink>(std::filesystem::path()),
                             [this] { return now; });
  analytics.ReportEvent("level_start", {{"level", "A"}});
  EXPECT_TRUE(analytics.Flush());
  EXPECT_EQ(analytics.BufferedCount(), 0u);
}

}  // namespace
