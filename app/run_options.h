#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/date_time.h"

// What the game binary was asked to do (see README: "The game binary").
struct RunOptions {
  bool headless = false;
  std::optional<int> frames;
  unsigned seed = 1;
  std::optional<std::string> saveDir;
  std::optional<int> level;
  std::optional<std::string> inputFile;
  bool printEvents = false;
  std::optional<std::string> screenshot;
  bool validate = false;
  std::optional<std::string> assetsDir;
  bool quiet = false;
  // The simulated ad network misbehaves as real ones do (chaos settings).
  bool adChaos = false;
  // The local date and time the run starts at (the wall clock then runs on the frame clock).
  std::optional<platform::DateTime> now;
  // The screen or popup (its class name) opened at the start instead of the menu.
  std::optional<std::string> screen;
  bool help = false;

  // Parses argv; every problem is one line in `errors`.
  static RunOptions Parse(int argc, char** argv, std::vector<std::string>& errors);
  static const char* Usage();
};
