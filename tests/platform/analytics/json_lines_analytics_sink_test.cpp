#include "platform/analytics/json_lines_analytics_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/analytics/analytics_service.h"
#include "platform/log/log.h"
#include "platform/storage/save_folder.h"
#include "support/platform/numbered.h"
#include "support/platform/temp_folder.h"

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

namespace {

// The file stays under its cap by sealing full files, and no event is lost or reordered: the
// sealed files (oldest first) and the current one hold every line once, in order, until an
// uploader acknowledges a sealed file.
TEST_F(JsonLinesSinkTest, FullFilesAreSealedInOrderAndKeptUntilAcknowledged) {
  constexpr uintmax_t kCap = 1000;
  JsonLinesAnalyticsSink sink(file, kCap);
  std::vector<std::string> sent;
  for (int batch = 0; batch < 40; ++batch) {
    std::vector<AnalyticsEvent> events;
    for (int i = 0; i <= batch % 3; ++i) {
      events.push_back({Numbered("e", sent.size()), {{"n", int64_t(batch)}}, 0});
      sent.push_back(JsonLinesAnalyticsSink::FormatLine(events.back()));
    }
    ASSERT_TRUE(sink.Send(events));
  }
  // A batch bigger than the cap gets a file of its own.
  std::vector<AnalyticsEvent> big;
  for (int i = 0; i < 40; ++i) {
    big.push_back({Numbered("big", i), {}, 0});
    sent.push_back(JsonLinesAnalyticsSink::FormatLine(big.back()));
  }
  ASSERT_TRUE(sink.Send(big));

  std::vector<std::filesystem::path> sealed = JsonLinesAnalyticsSink::SealedFiles(file);
  ASSERT_GE(sealed.size(), 3u);
  std::vector<std::string> stored;
  for (size_t i = 0; i < sealed.size(); ++i) {
    EXPECT_EQ(sealed[i].filename().string(), Numbered("events.jsonl.", i + 1));
    EXPECT_LE(std::filesystem::file_size(sealed[i]), kCap);
    for (const std::string& line : Lines(sealed[i])) stored.push_back(line);
  }
  EXPECT_GT(std::filesystem::file_size(file), kCap);
  for (const std::string& line : Lines(file)) stored.push_back(line);
  EXPECT_EQ(stored, sent);

  // Acknowledged files go; numbering goes on after the highest.
  EXPECT_TRUE(JsonLinesAnalyticsSink::Acknowledge(file, sealed[0]));
  EXPECT_FALSE(std::filesystem::exists(sealed[0]));
  ASSERT_TRUE(sink.Send(std::vector<AnalyticsEvent>{{"after", {}, 0}}));
  EXPECT_EQ(JsonLinesAnalyticsSink::SealedFiles(file).back().filename().string(),
            Numbered("events.jsonl.", sealed.size() + 1));
  {
    Log::SetStderrEnabled(false);
    LogCapture log;
    EXPECT_FALSE(JsonLinesAnalyticsSink::Acknowledge(file, file));
    EXPECT_TRUE(log.ContainsError("is not a sealed analytics file"));
    Log::SetStderrEnabled(true);
  }
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
