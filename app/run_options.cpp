#include "run_options.h"

#include <charconv>
#include <cstring>

namespace {

template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

const char* RunOptions::Usage() {
  return "usage: skate [--headless] [--frames N] [--seed S] [--save-dir DIR] [--level N]\n"
         "             [--input FILE] [--print-events] [--screenshot FILE] [--validate]\n"
         "             [--assets DIR] [--quiet] [--now YYYY-MM-DDTHH:MM:SS] [--screen NAME]\n"
         "             [--ad-chaos]\n";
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
    auto count = [&](std::optional<int>& field) {
      if (const char* v = value("a number")) {
        int n = 0;
        if (ParseNumber(v, n) && n >= 0) {
          field = n;
        } else {
          errors.push_back(arg + " needs a whole number of at least 0, not '" + v + "'");
        }
      }
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      count(o.frames);
    } else if (arg == "--level") {
      count(o.level);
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
    } else if (arg == "--ad-chaos") {
      o.adChaos = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else {
      errors.push_back("unknown option " + arg);
    }
  }
  if (o.screenshot && !o.frames) errors.push_back("--screenshot needs --frames N");
  return o;
}
