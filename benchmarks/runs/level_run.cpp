// The standard level-run benchmark: the workload of level_run_workload.h run for 1,800 steps in
// three variants (dead ragdolls allowed to sleep, kept awake, none), at the shipped 5 solver
// iterations and at 10, each in a fresh process so that its start-up time and peak memory are
// its own. Beside each frame figure is its ratio to the peer engine's median frame on the same
// workload, measured on this machine (the lower end of its range).
//
//   level_run_run                      every variant, one child process each
//   level_run_run --variant=awake-10   one variant here

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "level_run_workload.h"
#include "run_stats.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using run_stats::MonotonicNanos;
using run_stats::Stats;
using run_stats::Summarise;
using run_stats::Verdict;

// Times the physics system's part of each fixed step: one of these runs just before it (lower
// priority number) and one just after.
struct PhysicsStepTimes {
  long long started = 0;
  std::vector<double> micros;
};
PhysicsStepTimes stepTimes;

class StepStart final : public platform::EngineSystem {
 public:
  explicit StepStart(platform::Engine&) {}
  int Priority() const override { return -1; }
  void OnFixedStep(float) override { stepTimes.started = MonotonicNanos(); }
};

class StepEnd final : public platform::EngineSystem {
 public:
  explicit StepEnd(platform::Engine&) {}
  int Priority() const override { return 1; }
  void OnFixedStep(float) override {
    stepTimes.micros.push_back(double(MonotonicNanos() - stepTimes.started) / 1000.0);
  }
};

// The peer's median frames: its ragdolls never sleep, so "sleeping" compares with "awake".
constexpr double kPeerAwakeMicros = 138;
constexpr double kPeerNoneMicros = 18;

struct Variant {
  const char* name;
  const char* description;
  level_run::Ragdolls ragdolls;
  int solverIterations;
  double peerMicros;
  double stepTargetMicros;  // 0: no target for this variant
};

const Variant kVariants[] = {
    {"sleeping", "3 ragdolls, sleep allowed (as the game sets them), 5 solver iterations",
     level_run::Ragdolls::Sleeping, 5, kPeerAwakeMicros, 0},
    {"awake", "3 ragdolls, forced awake, 5 solver iterations", level_run::Ragdolls::Awake, 5,
     kPeerAwakeMicros, 0.35 * kPeerAwakeMicros},
    {"none", "no ragdolls, 5 solver iterations", level_run::Ragdolls::None, 5, kPeerNoneMicros, 14},
    {"sleeping-10", "3 ragdolls, sleep allowed, 10 solver iterations",
     level_run::Ragdolls::Sleeping, 10, kPeerAwakeMicros, 0},
    {"awake-10", "3 ragdolls, forced awake, 10 solver iterations", level_run::Ragdolls::Awake, 10,
     kPeerAwakeMicros, 0.45 * kPeerAwakeMicros},
    {"none-10", "no ragdolls, 10 solver iterations", level_run::Ragdolls::None, 10, kPeerNoneMicros,
     0},
};

constexpr double kStartupTargetMillis = 50;
constexpr double kMemoryTargetMB = 38;

int RunVariant(const Variant& variant, long long startNanos, bool startIsSpawn) {
  auto engine = std::make_unique<platform::Engine>();
  engine->GetSystem<StepStart>();
  engine->GetSystem<StepEnd>();
  level_run::LevelRun run(
      {.ragdolls = variant.ragdolls, .solverIterations = variant.solverIterations});
  stepTimes.micros.reserve(level_run::kSteps);
  std::vector<double> frameMicros;
  frameMicros.reserve(level_run::kSteps);

  const double startupMillis = double(MonotonicNanos() - startNanos) / 1e6;
  const Clock::time_point wallStart = Clock::now();
  for (int i = 0; i < level_run::kSteps; ++i) {
    const Clock::time_point before = Clock::now();
    run.Step();
    frameMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
  }
  const double wallMillis =
      std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMB = double(usage.ru_maxrss) / 1024.0;
  const Stats frame = Summarise(frameMicros);
  const Stats physics = Summarise(stepTimes.micros);

  std::printf("variant %s: %s\n", variant.name, variant.description);
  std::printf("  steps: %zu frames, %zu physics steps of 1/60 s\n", frameMicros.size(),
              stepTimes.micros.size());
  std::printf("  frame:   median %7.2f us, mean %7.2f us per step   %.2f x the peer's %.0f us",
              frame.median, frame.mean, frame.median / variant.peerMicros, variant.peerMicros);
  if (variant.stepTargetMicros > 0) {
    std::printf("   target median <= %.0f us: %s", variant.stepTargetMicros,
                Verdict(frame.median, variant.stepTargetMicros));
  }
  std::printf("\n");
  std::printf("  physics: median %7.2f us, mean %7.2f us per step\n", physics.median, physics.mean);
  std::printf("  wall time: %.1f ms\n", wallMillis);
  std::printf("  trigger enters: %d   rider z: %.6f   sleeping ragdoll bodies: %d of %d\n",
              run.TriggerEnters(), double(run.RiderZ()), run.SleepingRagdollBodies(),
              run.RagdollBodies());
  std::printf("  start-up to first step: %.1f ms (%s)   target <= %.0f ms: %s\n", startupMillis,
              startIsSpawn ? "from process spawn" : "from main", kStartupTargetMillis,
              Verdict(startupMillis, kStartupTargetMillis));
  std::printf("  peak memory: %.1f MB   target <= %.0f MB: %s\n", peakMB, kMemoryTargetMB,
              Verdict(peakMB, kMemoryTargetMB));
  std::fflush(stdout);
  return 0;
}

// Runs one variant in a child process of this program and waits for it.
bool SpawnVariant(const Variant& variant) {
  std::string self = "/proc/self/exe";
  std::string variantArg = std::string("--variant=") + variant.name;
  std::string spawnArg = "--spawned-at=" + std::to_string(MonotonicNanos());
  char* argv[] = {self.data(), variantArg.data(), spawnArg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) {
    std::perror("level_run: cannot start a variant");
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "level_run: variant %s failed\n", variant.name);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const long long mainNanos = MonotonicNanos();
  const Variant* chosen = nullptr;
  long long spawnedAt = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--variant=", 0) == 0) {
      for (const Variant& v : kVariants) {
        if (arg.substr(10) == v.name) chosen = &v;
      }
      if (!chosen) {
        std::fprintf(stderr, "level_run: unknown variant %s\n", arg.c_str() + 10);
        return 2;
      }
    } else if (arg.rfind("--spawned-at=", 0) == 0) {
      spawnedAt = std::atoll(arg.c_str() + 13);
    } else {
      std::fprintf(stderr, "usage: %s [--variant=NAME]   NAME: sleeping, awake or none, ", argv[0]);
      std::fprintf(stderr, "with -10 for 10 solver iterations\n");
      return 2;
    }
  }
  if (chosen) return RunVariant(*chosen, spawnedAt ? spawnedAt : mainNanos, spawnedAt != 0);
  std::printf(
      "level run: 120 ground boxes, 10 rails, 10 barriers, 40 triggers, 1 rider, "
      "%d steps at 60 Hz\n",
      level_run::kSteps);
  std::fflush(stdout);
  bool ok = true;
  for (const Variant& v : kVariants) ok = SpawnVariant(v) && ok;
  return ok ? 0 : 1;
}
