/*
 * Starts the game binary in two ways. One builds an argument vector and spawns it directly,
 * leaving the caller to wait for the child; the other goes through the shell, blocks until the
 * command ends, then reads the redirected output back from files. Both put the emulator's words
 * before the binary's path.
 */
#include "support/process/skate_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string SkateCommand() {
  return std::string(SKATE_EMULATOR) + " " + SKATE_BINARY_DIR + "/skate";
}

pid_t SpawnSkate(const std::vector<std::string>& arguments, bool silent) {
  // The emulator's words (program and options) go first; the program is found on PATH.
  std::vector<std::string> words;
  std::istringstream emulator(SKATE_EMULATOR);
  for (std::string word; emulator >> word;) words.push_back(word);
  words.push_back(std::string(SKATE_BINARY_DIR) + "/skate");
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers refer into words, which must not grow or change until the spawn is done; the
  // null after them is the end mark posix_spawnp needs.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (silent) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  // posix_spawnp returns an error number, and pid is unspecified after a failure, hence the reset
  // to -1.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

SkateOutcome RunSkate(const std::filesystem::path& workDir, const std::string& environment,
                      const std::string& arguments) {
  std::filesystem::create_directories(workDir);
  std::filesystem::path out = workDir / "stdout.txt", err = workDir / "stderr.txt";
  std::string command = environment + " " + SkateCommand() + " " + arguments + " > " +
                        out.string() + " 2> " + err.string() + " < /dev/null";
  int status = std::system(command.c_str());
  SkateOutcome run;
  // A real exit status lies in 0 to 255, so -1 marks a run that did not exit normally.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadWholeFile(out);
  run.err = ReadWholeFile(err);
  return run;
}
