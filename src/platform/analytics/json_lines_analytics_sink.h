#pragma once

#include <filesystem>
#include <string>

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
class JsonLinesAnalyticsSink : public IAnalyticsBackend {
 public:
  explicit JsonLinesAnalyticsSink(std::filesystem::path file);

  bool Send(std::span<const AnalyticsEvent> events) override;

  // The line written for one event, without the newline.
  static std::string FormatLine(const AnalyticsEvent& event);

 private:
  std::filesystem::path file_;
};

}  // namespace platform
