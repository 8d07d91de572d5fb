/*
 * Builds a shell command for the game binary, runs it to its end with output sent to files in the
 * work folder, and returns the exit code with both texts.
 */
#include "support/skate_process.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string SkateCommand() {
  return std::string(SKATE_EMULATOR) + " " + SKATE_BINARY_DIR + "/skate";
}

SkateOutcome RunSkate(const std::filesystem::path& workDir, const std::string& environment,
                      const std::string& arguments) {
  std::filesystem::create_directories(workDir);
  std::filesystem::path out = workDir / "stdout.txt", err = workDir / "stderr.txt";
  // Standard input comes from /dev/null, so the game reads end of file instead of waiting on the
  // terminal.
  std::string command = environment + " " + SkateCommand() + " " + arguments + " > " +
                        out.string() + " 2> " + err.string() + " < /dev/null";
  int status = std::system(command.c_str());
  SkateOutcome run;
  // std::system returns a wait status, not an exit code, so it has to be decoded.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadWholeFile(out);
  run.err = ReadWholeFile(err);
  return run;
}
