#pragma once

#include <optional>

namespace platform {

// How the game was asked to start, filled in by the app before the engine runs (command line,
// replay file) and read by the game when it picks its first level.
struct StartOptions {
  // Start as if this many levels were completed; none: the saved progress decides.
  std::optional<int> levelOverride;
  // The simulated ad network runs with its chaos settings on.
  bool adChaos = false;

  static StartOptions& Current() {
    static StartOptions options;
    return options;
  }
};

}  // namespace platform
