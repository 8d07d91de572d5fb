#include "platform/input/pointer_replay.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/engine/start_options.h"
#include "platform/log/printable.h"
#include "platform/storage/posix_file.h"

namespace platform {

namespace {

// Positions are kept as floats: a finite double beyond their range would become infinite.
bool FitsFloat(double v) {
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

// A word of the file as a message may show it: at most 20 characters, made printable.
std::string Shown(const std::string& word) {
  constexpr size_t kMax = 20;
  return Printable(word.substr(0, kMax)) + (word.size() > kMax ? "..." : "");
}

}  // namespace

PointerReplay PointerReplay::Parse(const std::string& text, std::vector<std::string>& errors) {
  PointerReplay replay;
  size_t reported = 0;
  size_t unreported = 0;
  auto report = [&](std::string problem) {
    if (reported < kMaxReportedProblems) {
      errors.push_back(std::move(problem));
      ++reported;
    } else {
      ++unreported;
    }
  };
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  double lastTime = 0.0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream in(line);
    std::string first;
    if (!(in >> first)) continue;
    if (first[0] == '#') {
      std::string word;
      int level = 0;
      if (number == 1 && in >> word && word == "level") {
        if (in >> level && level >= 0 && level <= StartOptions::kMaxLevelOverride) {
          replay.level = level;
        } else {
          report("line 1: level must be a whole number from 0 to " +
                 std::to_string(StartOptions::kMaxLevelOverride));
        }
      }
      continue;
    }
    std::string action;
    double x = 0.0, y = 0.0;
    double time = 0.0;
    std::istringstream timeText(first);
    std::string rest;
    if (!(timeText >> time) || (timeText >> rest) || !std::isfinite(time) || time < 0.0) {
      report("line " + std::to_string(number) + ": bad time '" + Shown(first) + "'");
      continue;
    }
    if (!(in >> action >> x >> y) || (action != "down" && action != "up") || !FitsFloat(x) ||
        !FitsFloat(y)) {
      report("line " + std::to_string(number) + ": expected '<seconds> down|up <x> <y>'");
      continue;
    }
    if (time < lastTime) {
      report("line " + std::to_string(number) + ": time goes backwards");
      continue;
    }
    lastTime = time;
    replay.events.push_back({time, action == "down" ? PointerAction::Down : PointerAction::Up,
                             Vector2(static_cast<float>(x), static_cast<float>(y))});
  }
  if (unreported > 0) errors.push_back(std::to_string(unreported) + " more malformed lines");
  return replay;
}

PointerReplay PointerReplay::Load(const std::string& path, std::vector<std::string>& errors) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    errors.push_back(path + ": cannot be read");
    return {};
  }
  std::vector<std::string> lineErrors;
  PointerReplay replay = Parse(*text, lineErrors);
  for (const std::string& e : lineErrors) errors.push_back(path + ": " + e);
  return replay;
}

}  // namespace platform
