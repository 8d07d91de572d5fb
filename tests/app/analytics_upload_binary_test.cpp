// The game binary sending its analytics to a collector named in its settings asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/https/loopback_http_server.h"
#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

// "name@time" of each event of JSON `lines` (one event a line; other lines are skipped).
void AddEvents(const std::string& lines, std::vector<std::string>& events) {
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || !event.contains("name")) continue;
    events.push_back(event["name"].get<std::string>() + "@" + event["time"].dump());
  }
}

// Every event the run reported reaches the collector or stays queued on disk, in order and each
// once: the collector's batches come first, then the sealed files oldest first, then the file
// being written.
TEST(AnalyticsUploadRun, EveryReportedEventIsDeliveredOrStillQueued) {
  const fs::path dir = fs::path(SKATE_BINARY_DIR) / "analytics_upload_run";
  fs::remove_all(dir);
  const fs::path assets = dir / "assets";
  fs::create_directories(dir);
  fs::copy(fs::path(SKATE_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
  LoopbackHttpServer server;
  LoopbackHttpServer::Reply acknowledged;
  acknowledged.body = "{}";
  server.Route("/collect", acknowledged);
  const fs::path settingsFile = assets / "Settings" / "AnalyticsUploadSettings.json";
  nlohmann::json settings = nlohmann::json::parse(ReadWholeFile(settingsFile));
  settings["fields"]["collectorUrl"] = server.Url("/collect");
  settings["fields"]["sendIntervalSeconds"] = 1;
  std::ofstream(settingsFile) << settings.dump(1);

  const fs::path save = dir / "save";
  SkateOutcome run =
      RunSkate(dir, "",
               "--headless --quiet --print-events --frames 2950 --assets " + assets.string() +
                   " --save-dir " + save.string() + " --input " +
                   (fs::path(SKATE_SOURCE_DIR) / "tests/replays/two-levels.txt").string());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::vector<std::string> reported;
  AddEvents(run.out, reported);
  ASSERT_GE(reported.size(), 4u) << run.out;

  std::vector<std::string> delivered;
  for (const auto& request : server.Requests()) {
    nlohmann::json body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body["dropped"], 0);
    std::string lines;
    for (const auto& event : body["events"]) lines += event.dump() + "\n";
    AddEvents(lines, delivered);
  }
  EXPECT_FALSE(delivered.empty()) << "no batch reached the collector";

  std::vector<std::string> everything = delivered;
  std::vector<std::pair<int, fs::path>> sealed;
  for (const auto& entry : fs::directory_iterator(save / "analytics")) {
    std::string name = entry.path().filename().string();
    if (name.rfind("events.jsonl.", 0) == 0) sealed.emplace_back(std::stoi(name.substr(13)), entry);
  }
  std::sort(sealed.begin(), sealed.end());
  for (const auto& [n, file] : sealed) AddEvents(ReadWholeFile(file), everything);
  if (fs::exists(save / "analytics" / "events.jsonl")) {
    AddEvents(ReadWholeFile(save / "analytics" / "events.jsonl"), everything);
  }
  EXPECT_EQ(everything, reported);
  std::printf("%zu events reported, %zu delivered in %zu batches, the rest queued\n",
              reported.size(), delivered.size(), server.Requests().size());
  fs::remove_all(dir);
}

}  // namespace
