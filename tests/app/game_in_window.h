#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the built game binary (SKATE_BINARY_DIR/skate) with SDL's X11 video driver: on the
// X server named by DISPLAY, or, without one, on a fresh virtual server started by
// `xvfb-run -a -s "-screen 0 1280x720x24"`. Only when neither exists does it fall back to the
// off-screen driver (and says so on standard output). Sound goes to SDL's dummy driver.
struct GameRun {
  int exitCode = -1;
  std::string err;
  std::string display;  // how it was drawn: "DISPLAY=:0", "xvfb-run" or "offscreen"
};

GameRun RunGameInWindow(const std::vector<std::string>& arguments,
                        const std::filesystem::path& workDir);
