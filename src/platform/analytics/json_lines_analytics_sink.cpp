#include "platform/analytics/json_lines_analytics_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/storage/posix_file.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// The double nearest to the shortest decimal of `value`, so it prints as that decimal.
double ShortestDecimal(float value) {
  char text[32];
  auto result = std::to_chars(text, text + sizeof text - 1, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

Json ValueJson(const AnalyticsValue& value) {
  switch (value.Type()) {
    case AnalyticsValueType::Text:
      return value.Text();
    case AnalyticsValueType::Boolean:
      return value.Boolean();
    case AnalyticsValueType::Float:
      return std::isfinite(value.Float()) ? Json(ShortestDecimal(value.Float())) : Json(nullptr);
    case AnalyticsValueType::Long:
      return value.Long();
    case AnalyticsValueType::Double:
      return std::isfinite(value.Double()) ? Json(value.Double()) : Json(nullptr);
  }
  return nullptr;
}

const char* TypeName(AnalyticsValueType type) {
  switch (type) {
    case AnalyticsValueType::Text:
      return "string";
    case AnalyticsValueType::Boolean:
      return "bool";
    case AnalyticsValueType::Float:
      return "float";
    case AnalyticsValueType::Long:
      return "long";
    case AnalyticsValueType::Double:
      return "double";
  }
  return "";
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file)
    : file_(std::move(file)) {}

std::string JsonLinesAnalyticsSink::FormatLine(const AnalyticsEvent& event) {
  Json parameters = Json::array();
  for (const AnalyticsParameter& p : event.parameters) {
    parameters.push_back(
        {{"name", p.name}, {"type", TypeName(p.value.Type())}, {"value", ValueJson(p.value)}});
  }
  Json line = {{"name", event.name}, {"time", event.time}, {"parameters", std::move(parameters)}};
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonLinesAnalyticsSink::Send(std::span<const AnalyticsEvent> events) {
  if (file_.empty()) return true;
  std::string lines;
  for (const AnalyticsEvent& event : events) lines += FormatLine(event) + "\n";

  auto fail = [&](const std::string& what) {
    Log::Error("analytics events not written to '" + file_.string() + "': " + what);
    return false;
  };
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  if (error) return fail("cannot create its folder: " + error.message());
  int fd = open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat info;
  if (fstat(fd, &info) != 0) {
    std::string reason = std::strerror(errno);
    close(fd);
    return fail(reason);
  }
  char last = '\n';
  if (info.st_size > 0 && pread(fd, &last, 1, info.st_size - 1) != 1) last = '\n';
  if (last != '\n') lines = std::string(1, '\n').append(lines);
  if (!WriteAllBytes(fd, lines) || fsync(fd) != 0) {
    std::string reason = std::strerror(errno);
    if (ftruncate(fd, info.st_size) != 0) reason += "; a partial append may remain";
    close(fd);
    return fail(reason);
  }
  if (close(fd) != 0) return fail(std::strerror(errno));
  return true;
}

}  // namespace platform
