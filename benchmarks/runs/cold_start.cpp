// The headless cold start: `skate --headless --frames 1` timed from the spawn to the exit of
// the process, as a test harness or the bot starts the game. Prints the median wall time and
// the median CPU time (user + system) of the runs beside the target.
//
//   cold_start_run                  the game binary of this build folder, 31 runs
//   cold_start_run [-n N] BIN...    each binary in turn, run by run (a fair comparison on a
//                                   busy machine), N runs each

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_stats.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using run_stats::MonotonicNanos;
using run_stats::Summarise;
using run_stats::Verdict;

constexpr double kTargetMillis = 25;
constexpr int kDefaultRuns = 31;

struct Sample {
  double wallMillis = 0;
  double cpuMillis = 0;
  bool ok = false;
};

double Millis(const timeval& t) {
  return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
}

// One start of `binary` with its output thrown away; the save folder is kept between runs, as
// a player's is between starts.
Sample RunOnce(const std::string& binary, const std::string& saveDir) {
  std::vector<std::string> words = {binary, "--headless", "--frames", "1", "--save-dir", saveDir};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Sample sample;
  const long long start = MonotonicNanos();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return sample;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0) return sample;
  sample.wallMillis = double(MonotonicNanos() - start) / 1e6;
  sample.cpuMillis = Millis(usage.ru_utime) + Millis(usage.ru_stime);
  sample.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return sample;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = kDefaultRuns;
  std::vector<std::string> binaries;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-n" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "usage: %s [-n runs] [skate binary...]\n", argv[0]);
      return 2;
    } else {
      binaries.push_back(arg);
    }
  }
  if (binaries.empty()) binaries.push_back(SKATE_BINARY);

  const fs::path saveRoot =
      fs::temp_directory_path() / ("skate-cold-start-" + std::to_string(getpid()));
  std::vector<std::vector<double>> wall(binaries.size()), cpu(binaries.size());
  int exitCode = 0;
  // One unmeasured start each first: it writes the fresh save folder and warms the file cache.
  for (int run = -1; run < runs && exitCode == 0; ++run) {
    for (size_t b = 0; b < binaries.size(); ++b) {
      const Sample sample = RunOnce(binaries[b], (saveRoot / std::to_string(b)).string());
      if (!sample.ok) {
        std::fprintf(stderr, "cold_start: %s --headless --frames 1 failed\n", binaries[b].c_str());
        exitCode = 1;
        break;
      }
      if (run < 0) continue;
      wall[b].push_back(sample.wallMillis);
      cpu[b].push_back(sample.cpuMillis);
    }
  }
  std::error_code ignored;
  fs::remove_all(saveRoot, ignored);
  if (exitCode != 0) return exitCode;

  std::printf("headless cold start (--headless --frames 1, spawn to exit), median of %d runs\n",
              runs);
  for (size_t b = 0; b < binaries.size(); ++b) {
    const double median = Summarise(wall[b]).median;
    std::printf("  %s: %.2f ms (CPU %.2f ms)   target <= %.0f ms: %s\n", binaries[b].c_str(),
                median, Summarise(cpu[b]).median, kTargetMillis, Verdict(median, kTargetMillis));
  }
  return 0;
}
