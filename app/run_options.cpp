#include "run_options.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "platform/engine/start_options.h"

namespace {

template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}

// "WIDTHxHEIGHT", both from 1 to 16384.
bool ParseSize(const std::string& text, ScreenSize& out) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string width = text.substr(0, x);
  const std::string height = text.substr(x + 1);
  if (!ParseNumber(width.c_str(), out.width) || !ParseNumber(height.c_str(), out.height)) {
    return false;
  }
  return out.width >= 1 && out.height >= 1 && out.width <= 16384 && out.height <= 16384;
}

}  // namespace

const char* RunOptions::Usage() {
  return "usage: skate [--headless] [--frames N] [--seed S] [--save-dir DIR] [--level N]\n"
         "             [--input FILE] [--print-events] [--screenshot FILE] [--validate]\n"
         "             [--assets DIR] [--size WxH] [--quiet] [--now YYYY-MM-DDTHH:MM:SS]\n"
         "             [--screen NAME] [--help]\n";
}

const char* RunOptions::Help() {
  return "\n"
         "Without options the game plays in a window, with sound, until the window is closed.\n"
         "\n"
         "  --headless         no window, no drawing, no sound; 1/60 s a frame; runs until\n"
         "                     --frames are done or the game quits\n"
         "  --frames N         run N frames, then pause (saving progress) and quit\n"
         "  --seed S           seed of the random source (default 1); runs repeat exactly\n"
         "  --save-dir DIR     folder of the saved data (default $XDG_DATA_HOME/skate, else\n"
         "                     ~/.local/share/skate)\n"
         "  --level N          play this run as if N levels were completed (0 to 1000000);\n"
         "                     the saved progress is never lowered\n"
         "  --input FILE       replay the timed pointer events of FILE\n"
         "  --print-events     print each analytics event to standard output as one JSON line\n"
         "  --screenshot FILE  with --frames N: draw off screen, write the last frame as PNG\n"
         "  --validate         check every data file of the assets folder and list the problems\n"
         "  --assets DIR       read the data files from DIR instead of the built-in assets folder\n"
         "  --size WxH         the screen in pixels: the window's, the screenshot's or the\n"
         "                     headless UI's (default: a portrait window fitted to the display;\n"
         "                     1080x1920 headless and for screenshots)\n"
         "  --now YYYY-MM-DDTHH:MM:SS\n"
         "                     start the run at this local date and time (days and hours\n"
         "                     then count on the frame clock)\n"
         "  --screen NAME      once the first level is made, open the framework's screen or\n"
         "                     popup of that class name (MonetizationUiScreen: the rewards hub)\n"
         "  --quiet            no warnings and errors on standard error\n"
         "  --help             print this help and exit\n"
         "\n"
         "Exit codes: 0 ran normally (also after Ctrl+C, SIGTERM or SIGHUP); 1 the game could\n"
         "not run (no display, no OpenGL, a needed data file missing or broken, a screenshot\n"
         "not written) or --validate found problems; 2 a mistake on the command line.\n";
}

std::optional<std::string> AssetsFolderProblem(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return std::nullopt;
  const bool exists = std::filesystem::exists(folder, error);
  return "the assets folder " + folder.string() + (exists ? " is not a folder" : " does not exist");
}

RunOptions RunOptions::Parse(int argc, char** argv, std::vector<std::string>& errors) {
  RunOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        errors.push_back(arg + " needs " + what);
        return nullptr;
      }
      return argv[++i];
    };
    auto count = [&](std::optional<int>& field, int most) {
      if (const char* v = value("a number")) {
        int n = 0;
        if (ParseNumber(v, n) && n >= 0 && n <= most) {
          field = n;
        } else {
          errors.push_back(arg + " needs a whole number from 0 to " + std::to_string(most) +
                           ", not '" + v + "'");
        }
      }
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      count(o.frames, std::numeric_limits<int>::max());
    } else if (arg == "--level") {
      count(o.level, platform::StartOptions::kMaxLevelOverride);
    } else if (arg == "--seed") {
      if (const char* v = value("a number")) {
        if (!ParseNumber(v, o.seed))
          errors.push_back("--seed needs a whole number, not '" + std::string(v) + "'");
      }
    } else if (arg == "--save-dir") {
      if (const char* v = value("a folder")) o.saveDir = v;
    } else if (arg == "--input") {
      if (const char* v = value("a file")) o.inputFile = v;
    } else if (arg == "--screenshot") {
      if (const char* v = value("a file")) o.screenshot = v;
    } else if (arg == "--assets") {
      if (const char* v = value("a folder")) o.assetsDir = v;
    } else if (arg == "--size") {
      if (const char* v = value("a size such as 1080x1920")) {
        ScreenSize size;
        if (ParseSize(v, size)) {
          o.size = size;
        } else {
          errors.push_back(
              "--size needs WIDTHxHEIGHT in pixels (1 to 16384), such as 1080x1920, not '" +
              std::string(v) + "'");
        }
      }
    } else if (arg == "--print-events") {
      o.printEvents = true;
    } else if (arg == "--validate") {
      o.validate = true;
    } else if (arg == "--now") {
      if (const char* v = value("a date and time")) {
        o.now = platform::DateTime::ParseIso(v);
        if (!o.now) {
          errors.push_back("--now needs a local date and time such as 2027-01-05T10:00:00, not '" +
                           std::string(v) + "'");
        }
      }
    } else if (arg == "--screen") {
      if (const char* v = value("a screen name")) o.screen = v;
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else {
      errors.push_back("unknown option " + arg);
    }
  }
  if (o.screenshot && !o.frames) errors.push_back("--screenshot needs --frames N");
  return o;
}
