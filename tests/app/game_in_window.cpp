#include "game_in_window.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool XvfbRunAvailable() {
  return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

GameRun RunGameInWindow(const std::vector<std::string>& arguments, const fs::path& workDir) {
  GameRun run;
  // No leak scan at the exit of a windowed run in the sanitizer build: LeakSanitizer's tracer
  // sometimes crashes while the GL driver's threads exit (the render tests turn it off for the
  // same reason). The headless runs, which walk the same game code, keep it.
  std::string command = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    run.display = std::string("DISPLAY=") + display;
    command += "SDL_VIDEODRIVER=x11 ";
  } else if (XvfbRunAvailable()) {
    run.display = "xvfb-run";
    // Each test process looks for a free server number from its own starting point, so runs
    // in parallel processes rarely race for the same one.
    command += "SDL_VIDEODRIVER=x11 xvfb-run -a -n " + std::to_string(100 + getpid() % 5000) +
               " -s '-screen 0 1280x720x24' ";
  } else {
    run.display = "offscreen";
    std::printf(
        "no X display and no xvfb-run (scripts/deps.sh installs xvfb): drawing with "
        "SDL's offscreen driver instead\n");
    command += "SDL_VIDEODRIVER=offscreen ";
  }
  command += std::string(SKATE_EMULATOR) + " " + Quoted(std::string(SKATE_BINARY_DIR) + "/skate");
  for (const std::string& argument : arguments) (command += ' ') += Quoted(argument);
  const fs::path err = workDir / "stderr.txt";
  command += " > /dev/null 2> " + Quoted(err.string()) + " < /dev/null";

  // Two xvfb-run started at the same moment can still pick the same server number; the loser
  // reports that Xvfb failed to start, and a second try finds another.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(err);
    if (run.display != "xvfb-run" || run.err.find("xvfb-run: error") == std::string::npos) break;
    usleep(200000);
  }
  return run;
}
