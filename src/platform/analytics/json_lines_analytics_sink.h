#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/analytics/analytics_backend.h"

namespace platform {

// The desktop analytics back-end: appends each flushed event as one JSON line to a file
// (normally "analytics/events.jsonl" in the save folder). Without a file (the save folder
// cannot be used) it takes the events and keeps none.
//
// A line, keys in this order, parameters in their insertion order:
//   {"name":"level_finish","time":12.5,"parameters":[{"name":"level","type":"string",
//    "value":"City"},{"name":"time","type":"float","value":31.2},...]}
// "time" is the real-time clock in seconds at the report; "type" is one of "string", "bool",
// "float" (written with the fewest digits that read back as the same 32-bit float), "long" and
// "double"; a number that is not finite is written as null.
//
// Each flush is appended with one write and fsynced; a failed append is cut back off, so the
// file never holds part of a batch that is sent again. A line left torn by a crash stays on
// its own line: the next append starts on a new line.
//
// The files are the queue of events not yet uploaded. The file grows to at most `maxFileBytes`
// (a single batch larger than that gets a file of its own): a batch that would pass it first
// seals the file, renaming it "<file>.<n>" with n one more than the highest sealed so far, and
// starts a new one. Sealed files are never deleted here: an uploader reads them oldest first
// (SealedFiles()) and deletes each once its events are delivered (Acknowledge()).
class JsonLinesAnalyticsSink : public IAnalyticsBackend {
 public:
  static constexpr uintmax_t kDefaultMaxFileBytes = 256 * 1024;

  explicit JsonLinesAnalyticsSink(std::filesystem::path file,
                                  uintmax_t maxFileBytes = kDefaultMaxFileBytes);

  bool Send(std::span<const AnalyticsEvent> events) override;

  // The sealed files of `file`, oldest first.
  static std::vector<std::filesystem::path> SealedFiles(const std::filesystem::path& file);
  // Deletes a sealed file whose events were delivered; false (logged) when it is not one of
  // `file`'s sealed files or cannot be deleted.
  static bool Acknowledge(const std::filesystem::path& file, const std::filesystem::path& sealed);

  // Renames `file` to its next sealed name, so that what it holds can be sent as one batch;
  // false (logged) on failure.
  static bool Seal(const std::filesystem::path& file);

  // The line written for one event, without the newline.
  static std::string FormatLine(const AnalyticsEvent& event);

 private:
  std::filesystem::path file_;
  uintmax_t maxFileBytes_;
};

}  // namespace platform
