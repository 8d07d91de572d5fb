// Runs the built game binary as a process, the way players, the bot and CI start it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct SkateOutcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadWholeFile(const std::filesystem::path& file);

// The shell words that start the built game binary: its path, behind the emulator that runs it
// when the build is for another processor.
std::string SkateCommand();

// Starts the built game binary (behind the emulator, as SkateCommand) with `arguments` as a
// child process, without a shell between, so the pid returned is the one to signal and wait
// for. With `silent` its output goes to /dev/null. Returns -1 when it cannot be started.
pid_t SpawnSkate(const std::vector<std::string>& arguments, bool silent);

// Runs build/skate with `arguments` (and `environment`, "NAME=value ...", for the game
// only), its output captured in files of `workDir`.
SkateOutcome RunSkate(const std::filesystem::path& workDir, const std::string& environment,
                      const std::string& arguments);
