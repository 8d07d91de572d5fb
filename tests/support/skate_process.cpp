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

SkateOutcome RunSkate(const std::filesystem::path& workDir, const std::string& environment,
                      const std::string& arguments) {
  std::filesystem::create_directories(workDir);
  std::filesystem::path out = workDir / "stdout.txt", err = workDir / "stderr.txt";
  std::string command = environment + " " + std::string(SKATE_BINARY_DIR) + "/skate " +
                        arguments + " > " + out.string() + " 2> " + err.string() + " < /dev/null";
  int status = std::system(command.c_str());
  SkateOutcome run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadWholeFile(out);
  run.err = ReadWholeFile(err);
  return run;
}
