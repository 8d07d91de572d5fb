#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/vector2.h"

namespace platform {

enum class PointerAction { Down, Up };

struct ReplayedPointerEvent {
  double time = 0.0;  // real (unscaled) seconds since the start of the run
  PointerAction action = PointerAction::Down;
  Vector2 position;  // screen pixels, origin bottom-left
};

// A file of timed pointer events, one per line: "<seconds> down|up <x> <y>". Blank lines and
// lines starting with '#' are comments, except a first line "# level N", which asks the game
// to start as if N levels were completed.
struct PointerReplay {
  std::vector<ReplayedPointerEvent> events;  // in file order, times not decreasing
  std::optional<int> level;

  // Malformed lines reported one by one; those past it are counted in one last problem.
  static constexpr size_t kMaxReportedProblems = 20;

  // Parses `text`; a malformed line is reported in `errors` ("line 3: ...") and skipped.
  static PointerReplay Parse(const std::string& text, std::vector<std::string>& errors);
  // Reads and parses a file; a missing file is one error.
  static PointerReplay Load(const std::string& path, std::vector<std::string>& errors);
};

}  // namespace platform
