#include "platform/analytics/analytics_uploader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/analytics/json_lines_analytics_sink.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/network/http_client.h"
#include "platform/storage/posix_file.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/storage_system.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxAnswerBytes = 64 * 1024;
constexpr long kMaxConnectMs = 10'000;

// The event of one file line, rebuilt from the fields an event has (name, time, parameters of
// name, type and a plain value), or nullopt when the line is not one.
std::optional<Json> EventOfLine(const std::string& line) {
  Json parsed = Json::parse(line, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  auto name = parsed.find("name");
  auto time = parsed.find("time");
  auto parameters = parsed.find("parameters");
  if (name == parsed.end() || !name->is_string() || time == parsed.end() || !time->is_number() ||
      parameters == parsed.end() || !parameters->is_array()) {
    return std::nullopt;
  }
  Json event = {{"name", *name}, {"time", *time}, {"parameters", Json::array()}};
  for (const Json& p : *parameters) {
    if (!p.is_object()) return std::nullopt;
    auto pName = p.find("name");
    auto pType = p.find("type");
    auto pValue = p.find("value");
    if (pName == p.end() || !pName->is_string() || pType == p.end() || !pType->is_string() ||
        pValue == p.end() || !(pValue->is_primitive())) {
      return std::nullopt;
    }
    event["parameters"].push_back({{"name", *pName}, {"type", *pType}, {"value", *pValue}});
  }
  return event;
}

uint64_t CountLines(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return 0;
  uint64_t lines = 0;
  size_t start = 0;
  while (start < bytes->size()) {
    size_t end = bytes->find('\n', start);
    if (end == std::string::npos) end = bytes->size();
    if (end > start) ++lines;
    start = end + 1;
  }
  return lines;
}

uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(Engine& engine)
    : engine_(engine), self_(std::make_shared<AnalyticsUploader*>(this)) {
  if (auto* asset = Resources::LoadAsset<AnalyticsUploadSettings>(AnalyticsUploadSettings::kPath)) {
    settings_ = *asset;
  }
  if (!settings_.collectorUrl.empty() && !IsHttpAddress(settings_.collectorUrl)) {
    Log::Warning(std::string(AnalyticsUploadSettings::kPath) + ": collectorUrl \"" +
                 settings_.collectorUrl + "\" is not an http or https address; nothing is sent");
    settings_.collectorUrl.clear();
  }
  const StorageSystem& storage = engine.GetSystem<StorageSystem>();
  if (storage.Writable()) file_ = AnalyticsEventsFile(storage.Folder());
  nextSeal_ = engine.GetClock().Now() + settings_.sendIntervalSeconds;
}

AnalyticsUploader::~AnalyticsUploader() {
  *self_ = nullptr;
}

void AnalyticsUploader::OnAfterUpdate(const FrameTime& /*time*/) {
  if (file_.empty() || inFlight_) return;
  const double now = engine_.GetClock().Now();
  if (now < nextAttempt_) return;
  CapQueue();
  if (settings_.collectorUrl.empty()) {
    nextAttempt_ = now + settings_.sendIntervalSeconds;
    return;
  }
  StartAttempt(now);
}

void AnalyticsUploader::CapQueue() {
  const uintmax_t cap = static_cast<uintmax_t>(std::max(settings_.maxQueueKilobytes, 1)) * 1024;
  std::vector<std::filesystem::path> sealed = JsonLinesAnalyticsSink::SealedFiles(file_);
  uintmax_t total = SizeOf(file_);
  for (const auto& path : sealed) total += SizeOf(path);
  for (const auto& oldest : sealed) {
    if (total <= cap) break;
    if (inFlight_ && oldest == batch_) continue;
    const uintmax_t size = SizeOf(oldest);
    const uint64_t events = CountLines(oldest);
    if (!JsonLinesAnalyticsSink::Acknowledge(file_, oldest)) break;
    total -= size;
    dropped_ += events;
    Log::Warning("analytics queue over its " + std::to_string(settings_.maxQueueKilobytes) +
                 " KB cap: dropped " + std::to_string(events) + " events, the oldest ('" +
                 oldest.filename().string() + "'); " + std::to_string(dropped_) +
                 " dropped events not yet reported to the collector");
  }
}

void AnalyticsUploader::StartAttempt(double now) {
  std::vector<std::filesystem::path> sealed = JsonLinesAnalyticsSink::SealedFiles(file_);
  if (sealed.empty()) {
    if (now < nextSeal_) {
      nextAttempt_ = nextSeal_;
      return;
    }
    nextSeal_ = now + settings_.sendIntervalSeconds;
    if (SizeOf(file_) == 0 || !JsonLinesAnalyticsSink::Seal(file_)) {
      nextAttempt_ = nextSeal_;
      return;
    }
    sealed = JsonLinesAnalyticsSink::SealedFiles(file_);
    if (sealed.empty()) return;
  }
  const std::filesystem::path batch = sealed.front();
  std::optional<std::string> lines = ReadWholeFile(batch);
  if (!lines) {
    Log::Error("cannot read the analytics batch '" + batch.string() + "'");
    Reschedule(now, true);
    return;
  }
  Batch made = MakeBatch(*lines, dropped_);
  if (made.unreadable > 0) {
    Log::Warning("analytics batch '" + batch.filename().string() +
                 "': " + std::to_string(made.unreadable) + " lines that are not events left out");
  }
  if (made.events == 0) {
    // Nothing in it to deliver: it leaves the queue without a request.
    if (!JsonLinesAnalyticsSink::Acknowledge(file_, batch)) Reschedule(now, true);
    return;
  }

  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = settings_.collectorUrl;
  request.body = std::move(made.body);
  request.contentType = "application/json";
  request.limits.totalTimeoutMs = std::lround(settings_.timeoutSeconds * 1000.0);
  request.limits.connectTimeoutMs = std::min(kMaxConnectMs, request.limits.totalTimeoutMs);
  request.limits.maxReplyBytes = kMaxAnswerBytes;
  request.limits.maxRedirects = 0;
  inFlight_ = true;
  batch_ = batch;
  std::weak_ptr<AnalyticsUploader*> self = self_;
  const uint64_t reported = dropped_;
  HttpClient::Current().Send(std::move(request), [self, reported](const HttpResponse& response) {
    auto alive = self.lock();
    if (alive && *alive) (*alive)->OnAnswer(response, reported);
  });
}

void AnalyticsUploader::OnAnswer(const HttpResponse& response, uint64_t reportedDrops) {
  inFlight_ = false;
  const double now = engine_.GetClock().Now();
  if (!response.Succeeded()) {
    Reschedule(now, true);
    // The first failures of a row are logged, then every doubling of the count.
    if ((failures_ & (failures_ - 1)) == 0) {
      Log::Warning("analytics batch '" + batch_.filename().string() + "' not delivered to " +
                   settings_.collectorUrl + " (" + std::string(ToString(response.outcome)) + ": " +
                   response.error + "; failure " + std::to_string(failures_) +
                   " in a row); next attempt in " + Seconds(nextAttempt_ - now) + " s");
    }
    return;
  }
  if (!JsonLinesAnalyticsSink::Acknowledge(file_, batch_)) {
    Reschedule(now, true);
    return;
  }
  dropped_ -= std::min(dropped_, reportedDrops);
  Reschedule(now, false);
}

void AnalyticsUploader::Reschedule(double now, bool failed) {
  if (!failed) {
    failures_ = 0;
    nextAttempt_ = now;
    return;
  }
  ++failures_;
  const double wait = settings_.firstRetrySeconds * std::pow(2.0, std::min(failures_ - 1, 60));
  nextAttempt_ = now + std::min<double>(wait, settings_.maxRetrySeconds);
}

AnalyticsUploader::Batch AnalyticsUploader::MakeBatch(const std::string& lines, uint64_t dropped) {
  Batch batch;
  Json events = Json::array();
  size_t start = 0;
  while (start < lines.size()) {
    size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    if (end > start) {
      if (std::optional<Json> event = EventOfLine(lines.substr(start, end - start))) {
        events.push_back(std::move(*event));
      } else {
        ++batch.unreadable;
      }
    }
    start = end + 1;
  }
  batch.events = events.size();
  Json body = {{"format", kBatchFormat}, {"dropped", dropped}, {"events", std::move(events)}};
  batch.body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
  return batch;
}

}  // namespace platform
