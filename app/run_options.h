#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/date_time.h"

// A screen's size in pixels.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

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
  std::optional<ScreenSize> size;
  bool quiet = false;
  // The local date and time the run starts at (the wall clock then runs on the frame clock).
  std::optional<platform::DateTime> now;
  // The screen or popup (its class name) opened at the start instead of the menu.
  std::optional<std::string> screen;
  bool help = false;

  // Parses argv; every problem is one line in `errors`.
  static RunOptions Parse(int argc, char** argv, std::vector<std::string>& errors);
  // The synopsis line; Help() follows it with every option and the exit codes (--help).
  static const char* Usage();
  static const char* Help();
};

// Why `folder` cannot be the assets folder ("the assets folder X does not exist", "... is not a
// folder"), or std::nullopt when it can.
std::optional<std::string> AssetsFolderProblem(const std::filesystem::path& folder);
