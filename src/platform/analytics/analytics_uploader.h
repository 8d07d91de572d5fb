#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/analytics_upload_settings.h"
#include "platform/engine/engine_system.h"

namespace platform {

class Engine;
struct HttpResponse;

// Sends the queued analytics events to the collector named in AnalyticsUploadSettings, one
// sealed events file ("events.jsonl.<n>", oldest first) per batch, through the HTTP client.
//
// - A batch leaves the queue (its file is deleted) only when the collector answered it with a
//   2xx status. Any other answer, a timeout, a failed connection, a redirect (never followed:
//   the answer at another address is not the collector's) or no network keeps it, and the next
//   attempt waits firstRetrySeconds, doubling after each failure in a row up to
//   maxRetrySeconds, on the engine's clock. The same batch is sent again, so the collector may
//   see a batch twice when its answer was lost.
// - Events written since the last batch are sealed into a batch of their own every
//   sendIntervalSeconds while nothing older waits.
// - The queue on disk is capped at maxQueueKilobytes: past it the oldest sealed files are
//   deleted (never the batch in flight), the count of their events is logged and reported in
//   the next batch ("dropped").
// - What is sent: {"format":"skate-analytics-batch","dropped":N,"events":[...]}, each event
//   the name, time (seconds of the run's clock) and parameters of its line, nothing else: no
//   device, player or install identifier and no key. Lines that do not read as an event (torn
//   by a crash) are left out and logged.
//
// Without a collector address nothing is sent; the queue is still capped.
class AnalyticsUploader final : public EngineSystem {
 public:
  static constexpr const char* kBatchFormat = "skate-analytics-batch";

  // Reads "Settings/AnalyticsUploadSettings" (its defaults without it) and queues from the
  // analytics file of the save folder (nothing when that folder cannot be written).
  explicit AnalyticsUploader(Engine& engine);
  ~AnalyticsUploader() override;

  void OnAfterUpdate() override;

  bool InFlight() const { return inFlight_; }
  // Failed attempts in a row.
  int Failures() const { return failures_; }
  // When the next attempt may start, in engine seconds.
  double NextAttemptTime() const { return nextAttempt_; }
  // Events dropped by the cap and not yet reported to the collector.
  uint64_t UnreportedDrops() const { return dropped_; }

  struct Batch {
    std::string body;       // what is sent
    size_t events = 0;      // events in it
    size_t unreadable = 0;  // lines left out: not an event
  };
  // The batch made of the events file lines `lines`, reporting `dropped` events.
  static Batch MakeBatch(const std::string& lines, uint64_t dropped);

 private:
  void CapQueue();
  void StartAttempt(double now);
  void OnAnswer(const HttpResponse& response, uint64_t reportedDrops);
  void Reschedule(double now, bool failed);

  Engine& engine_;
  AnalyticsUploadSettings settings_;
  std::filesystem::path file_;
  std::filesystem::path batch_;  // the sealed file in flight
  bool inFlight_ = false;
  int failures_ = 0;
  double nextAttempt_ = 0.0;
  double nextSeal_ = 0.0;
  uint64_t dropped_ = 0;
  // Answers arriving after this system is gone are ignored.
  std::shared_ptr<AnalyticsUploader*> self_;
};

}  // namespace platform
