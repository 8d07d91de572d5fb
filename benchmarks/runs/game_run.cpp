// The real game, headless: the shipped scene booted on the manual clock at 60 frames a second, a
// replay's touches played into the UI at their game times, run until the level reports its end.
// Every frame is timed, and inside it the physics system's fixed steps.
//
//   game_run_run    the first level ridden to the finish (tests/replays/first-level-ride.txt),
//                   then the frames of an attack's slow motion (tests/replays/attack-win.txt)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "game_session.h"
#include "platform/analytics/analytics_system.h"
#include "platform/analytics/memory_analytics_backend.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/start_options.h"
#include "platform/input/pointer_replay.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/storage/storage_system.h"
#include "register_types.h"
#include "replay_input.h"
#include "run_stats.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
using run_stats::Stats;
using run_stats::Summarise;
using run_stats::Verdict;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kMaxFrames = 120 * 60;  // a level that has not ended after two minutes never will
constexpr double kFrameTargetMicros = 100;
constexpr double kSlowMotionFrameTargetMicros = 30;
constexpr double kRestToPhysicsTarget = 0.5;
constexpr double kFirstFrameTargetMillis = 10;

// The physics system (priority 0) is the only system with a fixed step; one of these runs just
// before it and one just after, so the time between them is its step.
struct PhysicsStepTimes {
  Clock::time_point started;
  std::vector<double> micros;
};
PhysicsStepTimes stepTimes;

class StepStart final : public EngineSystem {
 public:
  explicit StepStart(Engine&) {}
  int Priority() const override { return -1; }
  void OnFixedStep(float) override { stepTimes.started = Clock::now(); }
};

class StepEnd final : public EngineSystem {
 public:
  explicit StepEnd(Engine&) {}
  int Priority() const override { return 1; }
  void OnFixedStep(float) override {
    stepTimes.micros.push_back(
        std::chrono::duration<double, std::micro>(Clock::now() - stepTimes.started).count());
  }
};

// One timed frame: its whole cost, the physics steps inside it, and whether slow motion was on
// (the time scale the frame ran at).
struct FrameSample {
  double micros = 0;
  double physicsMicros = 0;
  int physicsSteps = 0;
  bool slowMotion = false;
};

struct RideResult {
  std::vector<FrameSample> frames;
  std::vector<double> stepMicros;  // every physics step, in order
  double wallSeconds = 0;
  double gameSeconds = 0;
  std::string levelName;
  std::optional<bool> won;  // none: the level never reported its end
  size_t eventsLeft = 0;    // replay touches never injected
  int warnings = 0;
  int errors = 0;
  std::string firstProblem;
};

// Boots the shipped scene in a fresh engine, plays `replay` and runs until the level reports
// its end (the analytics event level_finish) or kMaxFrames have run.
RideResult Ride(const PointerReplay& replay, const std::string& name) {
  RideResult result;
  const int sink = Log::AddSink([&result](LogLevel level, const std::string& message) {
    ++(level == LogLevel::Warning ? result.warnings : result.errors);
    if (result.firstProblem.empty()) result.firstProblem = message;
  });
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("skate-game-run-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  StorageSystem::SetFolder(folder);
  auto events = std::make_shared<MemoryAnalyticsBackend>();
  AnalyticsSystem::SetBackend(events);
  AudioEngineSystem::SetOutput(AudioOutput::Silent);
  Random::InitState(1);
  StartOptions::Current().levelOverride = replay.level;
  RegisterAllTypes(TypeRegistry::Global());

  stepTimes.micros.clear();
  stepTimes.micros.reserve(kMaxFrames);
  result.frames.reserve(kMaxFrames);
  {
    Engine engine(std::make_unique<ManualClock>());
    engine.GetSystem<StepStart>();
    engine.GetSystem<StepEnd>();
    StartGame(engine, replay.events);

    size_t seenEvents = 0;
    const Clock::time_point wallStart = Clock::now();
    while (!result.won && int(result.frames.size()) < kMaxFrames) {
      FrameSample frame;
      frame.slowMotion = Time::TimeScale() < 1.0f;  // the scale this frame's game time runs at
      const size_t stepsBefore = stepTimes.micros.size();
      const Clock::time_point before = Clock::now();
      engine.StepFrames(1, kFrameSeconds);
      frame.micros = std::chrono::duration<double, std::micro>(Clock::now() - before).count();
      for (size_t i = stepsBefore; i < stepTimes.micros.size(); ++i) {
        frame.physicsMicros += stepTimes.micros[i];
        ++frame.physicsSteps;
      }
      result.frames.push_back(frame);
      for (; seenEvents < events->Events().size(); ++seenEvents) {
        const AnalyticsEvent& event = events->Events()[seenEvents];
        const AnalyticsValue* level = event.parameters.Find("level");
        if (event.name == "level_start" && level) result.levelName = level->Text();
        const AnalyticsValue* won = event.parameters.Find("result");
        if (event.name == "level_finish" && won) result.won = won->Boolean();
      }
    }
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    result.gameSeconds = Time::GameTime();
    result.eventsLeft = engine.GetSystem<ReplayInput>().Remaining();
    EndGame(engine);
  }
  result.stepMicros = stepTimes.micros;
  AnalyticsSystem::SetBackend(nullptr);
  Log::RemoveSink(sink);
  std::filesystem::remove_all(folder);
  return result;
}

void PrintRide(const RideResult& ride) {
  const double simulated = double(ride.frames.size()) * kFrameSeconds;
  std::printf("  level %s, %s after %zu frames (%.2f s on the clock, %.2f game s)\n",
              ride.levelName.empty() ? "(never started)" : ride.levelName.c_str(),
              !ride.won   ? "NOT ENDED"
              : *ride.won ? "won"
                          : "lost",
              ride.frames.size(), simulated, ride.gameSeconds);
  if (ride.eventsLeft) std::printf("  replay touches never played: %zu\n", ride.eventsLeft);
  std::printf("  log: %d warnings, %d errors%s%s\n", ride.warnings, ride.errors,
              ride.firstProblem.empty() ? "" : "; first: ", ride.firstProblem.c_str());
  std::printf("  speed: %.1f x real time (%.2f simulated s in %.3f wall s)\n",
              simulated / ride.wallSeconds, simulated, ride.wallSeconds);
}

// The figures of the frames that `chosen` picks: whole frame, the physics steps inside, the rest.
template <class Chosen>
void PrintFrames(const RideResult& ride, const char* title, double frameTargetMicros,
                 Chosen&& chosen) {
  std::vector<double> frame, physics, rest, steps;
  size_t step = 0;
  for (size_t i = 0; i < ride.frames.size(); ++i) {
    const FrameSample& f = ride.frames[i];
    const bool picked = chosen(i, f);
    for (int k = 0; k < f.physicsSteps; ++k, ++step) {
      if (picked) steps.push_back(ride.stepMicros[step]);
    }
    if (!picked) continue;
    frame.push_back(f.micros);
    physics.push_back(f.physicsMicros);
    rest.push_back(f.micros - f.physicsMicros);
  }
  const Stats whole = Summarise(frame);
  const Stats physicsFrame = Summarise(physics);
  const Stats restFrame = Summarise(rest);
  const Stats physicsStep = Summarise(steps);
  const double ratio = physicsFrame.median > 0 ? restFrame.median / physicsFrame.median : 0;
  std::printf("  %s: %zu frames, %zu physics steps inside\n", title, frame.size(), steps.size());
  std::printf(
      "    frame:           median %7.2f us, mean %7.2f us   target median <= %.0f us: %s\n",
      whole.median, whole.mean, frameTargetMicros, Verdict(whole.median, frameTargetMicros));
  std::printf(
      "    physics:         median %7.2f us, mean %7.2f us a frame "
      "(median %.2f us, mean %.2f us a step)\n",
      physicsFrame.median, physicsFrame.mean, physicsStep.median, physicsStep.mean);
  std::printf("    all but physics: median %7.2f us, mean %7.2f us a frame\n", restFrame.median,
              restFrame.mean);
  std::printf("    all but physics / physics (medians a frame): %.2f   target <= %.2f: %s\n", ratio,
              kRestToPhysicsTarget, Verdict(ratio, kRestToPhysicsTarget));
}

// The first frame (where every component of the scene starts) and the slowest ones after it.
void PrintSlowestFrames(const RideResult& ride) {
  if (ride.frames.empty()) return;
  std::vector<size_t> order(ride.frames.size() - 1);
  std::iota(order.begin(), order.end(), size_t(1));
  const size_t shown = std::min<size_t>(3, order.size());
  std::partial_sort(
      order.begin(), order.begin() + long(shown), order.end(),
      [&ride](size_t a, size_t b) { return ride.frames[a].micros > ride.frames[b].micros; });
  const double firstMillis = ride.frames[0].micros / 1000.0;
  std::printf("  first frame (the scene starts): %.2f ms   target <= %.0f ms: %s\n", firstMillis,
              kFirstFrameTargetMillis, Verdict(firstMillis, kFirstFrameTargetMillis));
  std::printf("  slowest after it:");
  for (size_t k = 0; k < shown; ++k) {
    const FrameSample& f = ride.frames[order[k]];
    std::printf("%s frame %zu at %.2f s %.1f us (physics %.1f)", k ? "," : "", order[k],
                double(order[k] + 1) * kFrameSeconds, f.micros, f.physicsMicros);
  }
  std::printf("\n");
}

std::optional<PointerReplay> LoadReplay(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::vector<std::string> problems;
  PointerReplay replay = PointerReplay::Load(path, problems);
  for (const std::string& problem : problems) {
    std::fprintf(stderr, "game_run: replay %s: %s (skipped)\n", path.c_str(), problem.c_str());
  }
  return replay;
}

}  // namespace

int main() {
  Log::SetStderrEnabled(false);  // counted and summarised instead, so printing costs no frame
  const std::string replays = std::string(SKATE_SOURCE_DIR) + "/tests/replays/";
  bool ok = true;

  std::printf("first level: tests/replays/first-level-ride.txt, 60 frames a second\n");
  std::optional<PointerReplay> ride = LoadReplay(replays + "first-level-ride.txt");
  if (!ride) {
    std::printf("  the replay file is missing\n");
    ok = false;
  } else {
    const RideResult result = Ride(*ride, "first");
    PrintRide(result);
    PrintSlowestFrames(result);
    PrintFrames(result, "every frame", kFrameTargetMicros,
                [](size_t, const FrameSample&) { return true; });
    PrintFrames(result, "after the first frame", kFrameTargetMicros,
                [](size_t i, const FrameSample&) { return i > 0; });
    ok = ok && result.won.value_or(false);
  }

  std::printf("attack slow motion: tests/replays/attack-win.txt, frames at time scale < 1\n");
  std::optional<PointerReplay> attack = LoadReplay(replays + "attack-win.txt");
  if (!attack || !attack->level) {
    std::printf("  %s: no figure until the attack level and its replay are in\n",
                attack ? "the replay has no '# level N' line" : "the replay file is missing");
  } else {
    const RideResult result = Ride(*attack, "attack");
    PrintRide(result);
    if (std::none_of(result.frames.begin(), result.frames.end(),
                     [](const FrameSample& f) { return f.slowMotion; })) {
      std::printf("  the run never went into slow motion: no figure\n");
      ok = false;
    } else {
      PrintFrames(result, "frames in slow motion", kSlowMotionFrameTargetMicros,
                  [](size_t, const FrameSample& f) { return f.slowMotion; });
    }
  }
  std::fflush(stdout);
  return ok ? 0 : 1;
}
