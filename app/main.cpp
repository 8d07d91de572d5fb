#include <cstdio>
#include <string>
#include <vector>

#include "game_app.h"
#include "run_options.h"
#include "validate_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> errors;
  RunOptions options = RunOptions::Parse(argc, argv, errors);
  if (options.help) {
    std::fputs(RunOptions::Usage(), stdout);
    std::fputs(RunOptions::Help(), stdout);
    return 0;
  }
  if (!errors.empty()) {
    for (const std::string& error : errors) std::fprintf(stderr, "skate: %s\n", error.c_str());
    std::fputs(RunOptions::Usage(), stderr);
    std::fputs("skate --help describes every option.\n", stderr);
    return 2;
  }
  if (options.validate) return ValidateAssets(options);
  return RunGame(options);
}
