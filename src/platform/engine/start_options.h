#pragma once

#include <optional>
#include <string>

namespace platform {

// How the game was asked to start, filled in by the app before the engine runs (command line,
// replay file) and read by the game when it picks its first level. Each engine keeps its own
// copy.
struct StartOptions {
  // The largest levelOverride accepted: far beyond any player's progress, and far enough below
  // the int range that level arithmetic never leaves it.
  static constexpr int kMaxLevelOverride = 1000000;

  // Start as if this many levels were completed; none: the saved progress decides.
  std::optional<int> levelOverride;
  // The simulated ad network runs with its chaos settings on.
  bool adChaos = false;
  // The screen or popup (a class name) to open once the first level is made; none: the menu.
  std::optional<std::string> startScreen;

  // The current engine's options; with no engine, ForNextEngine().
  static StartOptions& Current();
  // What engines made from now on start with (the app fills it in before it makes its engine).
  static StartOptions& ForNextEngine();
};

}  // namespace platform
