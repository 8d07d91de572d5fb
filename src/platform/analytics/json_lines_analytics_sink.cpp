#include "platform/analytics/json_lines_analytics_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The number n of a sealed file "<file>.<n>", or 0 for any other name.
uint64_t SealedNumber(const std::filesystem::path& file, const std::filesystem::path& candidate) {
  std::string prefix = file.filename().string() + ".";
  std::string name = candidate.filename().string();
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  uint64_t n = 0;
  const char* begin = name.data() + prefix.size();
  const char* end = name.data() + name.size();
  auto [ptr, error] = std::from_chars(begin, end, n);
  if (error != std::errc() || ptr != end || *begin == '0') return 0;
  return n;
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file, uintmax_t maxFileBytes)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes) {}

std::vector<std::filesystem::path> JsonLinesAnalyticsSink::SealedFiles(
    const std::filesystem::path& file) {
  std::vector<std::pair<uint64_t, std::filesystem::path>> numbered;
  std::error_code error;
  std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (uint64_t n = SealedNumber(file, it->path())) numbered.emplace_back(n, it->path());
  }
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::filesystem::path> sealed;
  for (auto& [n, path] : numbered) sealed.push_back(std::move(path));
  return sealed;
}

bool JsonLinesAnalyticsSink::Acknowledge(const std::filesystem::path& file,
                                         const std::filesystem::path& sealed) {
  if (sealed.parent_path() != file.parent_path() || SealedNumber(file, sealed) == 0) {
    Log::Error("'" + sealed.native() + "' is not a sealed analytics file of '" + file.native() +
               "'; not deleted");
    return false;
  }
  if (unlink(sealed.c_str()) != 0 && errno != ENOENT) {
    Log::Error("cannot delete the sent analytics file '" + sealed.string() +
               "': " + std::strerror(errno));
    return false;
  }
  return true;
}

bool JsonLinesAnalyticsSink::Seal(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> sealed = SealedFiles(file);
  uint64_t next = sealed.empty() ? 1 : SealedNumber(file, sealed.back()) + 1;
  std::filesystem::path target = file;
  target += ".";
  target += std::to_string(next);
  if (rename(file.c_str(), target.c_str()) != 0) {
    Log::Error("cannot seal the analytics file '" + file.native() + "' as '" + target.native() +
               "': " + std::strerror(errno));
    return false;
  }
  return SyncFolder(file.has_parent_path() ? file.parent_path() : ".");
}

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
  // A file that cannot be sealed keeps growing rather than losing events.
  uintmax_t size = std::filesystem::file_size(file_, error);
  if (!error && size > 0 && size + lines.size() > maxFileBytes_) Seal(file_);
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
