/*
 * Runs the analytics uploader inside an engine against a loopback HTTP server and checks what
 * arrives, what stays on disk and when attempts start. Events go into a lines file, which is
 * sealed into batch files; the uploader posts these as frames pass, and a batch leaves the queue
 * once acknowledged or dropped by the size cap. Two clocks are involved: retry waits run on engine
 * time, which the tests advance by chosen frame lengths, while answers arrive in real time.
 */
#include "platform/analytics/analytics_uploader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/json_lines_analytics_sink.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/storage_system.h"
#include "support/https/loopback_http_server.h"
#include "support/platform/file_bytes.h"
#include "support/platform/numbered.h"
#include "support/platform/test_save_folder.h"

using namespace platform;
using Reply = LoopbackHttpServer::Reply;
namespace fs = std::filesystem;

namespace {

// A 204 reply has no content by definition, so its body is empty; other statuses carry an empty
// JSON object.
Reply Answer(int status, Reply::Mode mode = Reply::Mode::Complete) {
  Reply reply;
  reply.status = status;
  reply.body = status == 204 ? "" : "{}";
  reply.mode = mode;
  return reply;
}

// The engine of one test, its uploader reading `settings` and queueing from the analytics file
// of a save folder of its own.
class UploaderRun {
 public:
  explicit UploaderRun(const fs::path& saveFolder, const AnalyticsUploadSettings& settings)
      : file(AnalyticsEventsFile(saveFolder)) {
    // The save folder and the settings asset are in place before the uploader is requested from
    // the engine, so it can find this run's values from the start.
    StorageSystem::SetFolder(saveFolder);
    Resources::SetRoot(saveFolder / "assets");
    Resources::AddAsset(AnalyticsUploadSettings::kPath,
                        std::make_unique<AnalyticsUploadSettings>(settings));
    uploader = &engine.GetSystem<AnalyticsUploader>();
  }

  double Now() { return engine.GetClock().Now(); }

  // Events "e<first>" to "e<first + count - 1>", written to the events file.
  void Write(int first, int count) {
    std::vector<AnalyticsEvent> events;
    for (int i = first; i < first + count; ++i) {
      // The number appears in the name, the parameter and the time, so Write(101, 1) appends e101
      // with n = 101 at time 101.
      events.push_back({Numbered("e", i), {{"n", int64_t(i)}, {"tag", "t"}}, double(i)});
    }
    JsonLinesAnalyticsSink(file).Send(events);
  }
  // The same, sealed as a batch of its own.
  void Queue(int first, int count) {
    Write(first, count);
    // Sealing closes the current file as a batch, so two Queue calls give two batches that are
    // sent separately. A failed ASSERT here ends Queue but not the test that called it.
    ASSERT_TRUE(JsonLinesAnalyticsSink::Seal(file));
  }

  // One frame `seconds` later; an attempt it starts is waited for in real time (the engine's
  // clock stands still meanwhile). False when no answer came within 30 s.
  bool Frame(double seconds) {
    engine.StepFrames(1, seconds);
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Recorded before the wait, once per attempt, so the list holds start times and not the times
    // of the answers.
    if (uploader->InFlight()) attempts.push_back(Now());
    while (uploader->InFlight()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // Zero-length frames let the uploader pick up the answer. Any positive length would count
      // network waiting towards the retry delays being measured.
      engine.StepFrames(1, 0.0);
    }
    return true;
  }
  // Frames of `step` seconds until `done` holds or `seconds` of engine time passed; true when
  // `done` held.
  template <class Done>
  bool RunUntil(Done done, double seconds, double step = 1.0) {
    // The end is fixed once, before the first frame. The condition is checked ahead of each frame,
    // so nothing is stepped if it already holds, and the last frame may run past the end by less
    // than one step.
    for (double end = Now() + seconds; !done() && Now() < end;) {
      if (!Frame(step)) return false;
    }
    return done();
  }
  // Frames of `step` seconds for `seconds` of engine time; false when an answer never came.
  bool RunFor(double seconds, double step = 1.0) {
    for (double end = Now() + seconds; Now() < end;) {
      if (!Frame(step)) return false;
    }
    return true;
  }

  // Counts sealed batches; the events file still being written is not included.
  size_t QueuedBatches() const { return JsonLinesAnalyticsSink::SealedFiles(file).size(); }

  // The log capture is declared before the engine, so it exists when the engine starts and is
  // destroyed after it. The uploader pointer refers to a system of that engine and must not be
  // used beyond its life.
  fs::path file;
  LogCapture log;
  Engine engine;
  AnalyticsUploader* uploader = nullptr;
  std::vector<double> attempts;  // engine times at which attempts started
};

// The events of every batch the server received, in order of arrival; checks each body's shape.
std::vector<std::string> ReceivedEvents(const LoopbackHttpServer& server,
                                        std::vector<uint64_t>* dropped = nullptr) {
  std::vector<std::string> names;
  for (const auto& request : server.Requests()) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    EXPECT_EQ(body.value("format", ""), AnalyticsUploader::kBatchFormat) << request.body;
    // Adds one number per request, in arrival order, so the caller can see which request reported
    // the drops; a missing field counts as 0.
    if (dropped) dropped->push_back(body.value("dropped", uint64_t(0)));
    for (const auto& event : body["events"]) names.push_back(event.value("name", ""));
  }
  return names;
}

// The expected counterpart of Write: Names(1, 3) is e1, e2, e3.
std::vector<std::string> Names(int first, int count) {
  std::vector<std::string> names;
  for (int i = first; i < first + count; ++i) names.push_back(Numbered("e", i));
  return names;
}

// The remaining settings keep their defaults, and tests that check timing read the waits from the
// returned object.
AnalyticsUploadSettings Collector(const LoopbackHttpServer& server) {
  AnalyticsUploadSettings settings;
  settings.collectorUrl = server.Url("/collect");
  return settings;
}

TEST(AnalyticsUploader, ABatchLeavesTheQueueOnlyWhenTheCollectorAcknowledgedIt) {
  struct Case {
    const char* name;
    Reply reply;
    bool acknowledged;
  };
  // The redirect target answers 200, so following it would look like an acknowledgement. The batch
  // must stay queued and the target must see no request.
  Reply redirect = Answer(307);
  redirect.location = "/elsewhere";
  const Case cases[] = {
      {"200", Answer(200), true},
      {"204", Answer(204), true},
      {"400 refused", Answer(400), false},
      {"503 refused", Answer(503), false},
      {"redirected to an address that answers 200", redirect, false},
      {"timed out", Answer(200, Reply::Mode::Never), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSaveFolder folder;
    LoopbackHttpServer server;
    server.Route("/collect", c.reply);
    server.Route("/elsewhere", Answer(200));
    AnalyticsUploadSettings settings = Collector(server);
    // Bounds the case whose reply never comes to about half a second of real time.
    settings.timeoutSeconds = 0.5f;
    UploaderRun run(folder.path / "save", settings);
    run.Queue(1, 3);
    // Kept so that the batch can be compared byte for byte after a failed attempt, which must not
    // rewrite it.
    const std::string queued = ReadBytes(JsonLinesAnalyticsSink::SealedFiles(run.file)[0]);

    ASSERT_TRUE(run.Frame(1.0));
    ASSERT_EQ(server.RequestCount("/collect"), 1);
    EXPECT_EQ(ReceivedEvents(server), Names(1, 3));
    EXPECT_EQ(server.RequestCount("/elsewhere"), 0);
    if (c.acknowledged) {
      EXPECT_EQ(run.QueuedBatches(), 0u);
      EXPECT_EQ(run.uploader->Failures(), 0);
      continue;
    }
    ASSERT_EQ(run.QueuedBatches(), 1u);
    EXPECT_EQ(ReadBytes(JsonLinesAnalyticsSink::SealedFiles(run.file)[0]), queued);
    EXPECT_EQ(run.uploader->Failures(), 1);
    // Exact equality works because the frames that waited for the answer had zero length: Now is
    // still the moment the attempt started.
    EXPECT_DOUBLE_EQ(run.uploader->NextAttemptTime(), run.Now() + settings.firstRetrySeconds);
    EXPECT_TRUE(run.log.ContainsWarning("not delivered to " + settings.collectorUrl));

    // Nothing is sent before the wait is over; then the same batch goes again.
    server.Route("/collect", Answer(200));
    // Stops one second short of the retry. With a first wait of 5 s that is four quiet frames, and
    // the next one sends.
    ASSERT_TRUE(run.RunFor(settings.firstRetrySeconds - 1.0));
    EXPECT_EQ(server.RequestCount("/collect"), 1);
    // The server now holds two requests, since it recorded the batch it refused as well; hence e1
    // to e3 appear twice.
    ASSERT_TRUE(run.RunUntil([&] { return run.QueuedBatches() == 0; }, 2.0));
    EXPECT_EQ(ReceivedEvents(server),
              (std::vector<std::string>{"e1", "e2", "e3", "e1", "e2", "e3"}));
    EXPECT_EQ(run.uploader->Failures(), 0);
  }
}

TEST(AnalyticsUploader, ACollectorDownForAnHourGetsEveryEventOnceItIsBack) {
  TestSaveFolder folder;
  int port = 0;
  {
    // Opened just to learn a free port. Once it closes, connections to that port are refused, and
    // the real server takes the same port later, so the configured address stays valid.
    LoopbackHttpServer probe;
    port = probe.Port();
  }
  AnalyticsUploadSettings settings;
  settings.collectorUrl = Numbered("http://127.0.0.1:", port) + "/collect";
  UploaderRun run(folder.path / "save", settings);
  run.Queue(1, 50);
  run.Queue(51, 50);

  // An hour of refused connections while the game goes on writing events.
  for (int minute = 0; minute < 60; ++minute) {
    // Goes into the unsealed file, which collects e101 to e160 during the outage.
    run.Write(101 + minute, 1);
    ASSERT_TRUE(run.RunFor(60.0));
  }
  // Each wait doubles from 5 s and stops growing at 600 s (the frames are 1 s apart).
  ASSERT_GE(run.attempts.size(), 10u);
  for (size_t i = 1; i < run.attempts.size(); ++i) {
    // Gap 1 is 5 s, gap 2 is 10 s, and gap 8 would be 640 s but is held at 600. Capping the shift
    // at 20 keeps the int from overflowing however many attempts there are.
    double expected = std::min(5.0 * (1 << std::min<size_t>(i - 1, 20)), 600.0);
    EXPECT_GE(run.attempts[i] - run.attempts[i - 1], expected) << "attempt " << i;
    EXPECT_LE(run.attempts[i] - run.attempts[i - 1], expected + 1.0) << "attempt " << i;
  }
  // Still the two original batches: the file being written is not sealed while older batches wait.
  EXPECT_EQ(run.QueuedBatches(), 2u);

  // Back: within one longest wait every event has arrived, in order, each once.
  LoopbackHttpServer server(port);
  server.Route("/collect", Answer(200));
  // Both conditions are needed, because the queue can be empty before the last events have been
  // sealed and sent.
  ASSERT_TRUE(run.RunUntil([&] { return run.QueuedBatches() == 0 && !fs::exists(run.file); },
                           settings.maxRetrySeconds + settings.sendIntervalSeconds + 2.0));
  EXPECT_EQ(ReceivedEvents(server), Names(1, 160));
  // Two batches of 50, then the 60 events of the outage together in a third.
  EXPECT_EQ(server.RequestCount("/collect"), 3);
}

TEST(AnalyticsUploader, PastItsCapTheQueueDropsTheOldestBatchesAndReportsTheCount) {
  TestSaveFolder folder;
  LoopbackHttpServer server;
  server.Route("/collect", Answer(200));
  AnalyticsUploadSettings settings = Collector(server);
  settings.maxQueueKilobytes = 512;
  UploaderRun run(folder.path / "save", settings);
  // Four batches of about 200 KB: the two oldest go.
  for (int batch = 0; batch < 4; ++batch) run.Queue(batch * 2000 + 1, 2000);

  ASSERT_TRUE(run.RunUntil([&] { return run.QueuedBatches() == 0; }, 10.0));
  std::vector<uint64_t> dropped;
  // Batches start at e1, e2001, e4001 and e6001; with the first two dropped, e4001 is the first to
  // arrive.
  EXPECT_EQ(ReceivedEvents(server, &dropped).front(), "e4001");
  // The first delivered batch reports the whole loss of 4000, the second reports 0, so a drop is
  // not counted twice by the collector.
  EXPECT_EQ(dropped, (std::vector<uint64_t>{4000, 0}));
  // The warning speaks of one batch of 2000, whereas the request carries the sum.
  EXPECT_TRUE(run.log.ContainsWarning("dropped 2000 events, the oldest"));
  EXPECT_EQ(run.uploader->UnreportedDrops(), 0u);
}

TEST(AnalyticsUploader, WithoutACollectorNothingIsSentAndTheQueueIsStillCapped) {
  TestSaveFolder folder;
  AnalyticsUploadSettings settings;
  // The collector address is left at its default, which names no collector; the cap alone is set.
  settings.maxQueueKilobytes = 512;
  UploaderRun run(folder.path / "save", settings);
  for (int batch = 0; batch < 4; ++batch) run.Queue(batch * 2000 + 1, 2000);
  run.Write(9001, 10);
  ASSERT_TRUE(run.RunFor(600.0, 10.0));
  EXPECT_TRUE(run.attempts.empty());
  EXPECT_EQ(run.QueuedBatches(), 2u);
  EXPECT_TRUE(fs::exists(run.file)) << "the file being written is not sealed to be sent";
  // No request goes out to carry the number, so it keeps standing at two batches of 2000.
  EXPECT_EQ(run.uploader->UnreportedDrops(), 4000u);
}

TEST(AnalyticsUploader, WhatIsSentIsTheEventsAloneAndLinesThatAreNotEventsAreLeftOut) {
  const std::string lines =
      R"({"name":"level_finish","time":2.5,"parameters":[{"name":"level","type":"string","value":"City"},)"
      R"({"name":"result","type":"bool","value":true}],"device":"serial-123"})"
      "\n"
      R"({"name":"torn","time":3,"param)"
      "\n"
      R"({"name":"nested","time":4,"parameters":[{"name":"p","type":"string","value":{"key":"secret"}}]})"
      "\n\n";
  // The first line is kept without its "device" field, because the body is rebuilt from the known
  // event fields. The torn line and the one with an object as a parameter value count as
  // unreadable; the blank line counts as neither. The 7 is passed through as the dropped count.
  AnalyticsUploader::Batch batch = AnalyticsUploader::MakeBatch(lines, 7);
  EXPECT_EQ(batch.events, 1u);
  EXPECT_EQ(batch.unreadable, 2u);
  EXPECT_EQ(batch.body,
            R"({"format":"skate-analytics-batch","dropped":7,"events":[{"name":"level_finish",)"
            R"("time":2.5,"parameters":[{"name":"level","type":"string","value":"City"},)"
            R"({"name":"result","type":"bool","value":true}]}]})");
}

}  // namespace
