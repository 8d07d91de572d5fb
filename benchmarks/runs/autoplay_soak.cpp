// The autoplay bot's long runs, in process and headless on the manual clock at 60 frames a
// second, as the game binary's --autoplay runs them:
//
//   autoplay_soak_run            both of the below, as ./bench runs it
//   autoplay_soak_run [levels]   one process plays `levels` levels (default 1000) from a fresh
//                                save: the resident memory after levels 10, 100 and the last
//                                (it must stay within 5 % of the figure after level 10), every
//                                level's frame time median and worst, and the coins and levels
//                                saved at the end
//   autoplay_soak_run --seeds N  the shipped levels from a fresh save with the default seed
//                                and N other seeds (default 20): levels won of levels played
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "game/levels_settings.h"
#include "game_session.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/storage/storage_system.h"
#include "register_types.h"
#include "run_stats.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A level takes well under two minutes of game time, screens and videos included.
constexpr int kFramesPerLevelLimit = 120 * 60;
constexpr double kMemoryGrowthTarget = 0.05;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int SavedInt(const std::filesystem::path& file, const char* key) {
  std::ifstream in(file);
  nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  if (saved.is_discarded()) return -1;
  return saved.value(nlohmann::json::json_pointer(std::string("/values/") + key + "/value"), -1);
}

// One level's frame times, summarised when the level ends (keeping every sample of a thousand
// levels would itself grow the memory the soak measures).
struct LevelFrames {
  size_t count = 0;
  double median = 0;
  double worst = 0;
};

struct Run {
  std::vector<Autoplay::LevelResult> results;
  std::vector<LevelFrames> frames;                // per level: from the previous result to its own
  std::vector<std::pair<size_t, double>> memory;  // after level n: resident MB
  int errors = 0;
  std::string firstError;
  int savedCoins = -1, savedLevels = -1;
  bool finished = false;
};

// Plays `levels` levels in a fresh engine on a fresh save folder.
Run Play(int levels, unsigned seed, const std::vector<size_t>& memoryAfter) {
  Run run;
  const int sink = Log::AddSink([&run](LogLevel level, const std::string& message) {
    if (level != LogLevel::Error) return;
    if (run.errors++ == 0) run.firstError = message;
  });
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("skate-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  std::filesystem::remove_all(folder);
  StorageSystem::SetFolder(folder);
  AudioEngineSystem::SetOutput(AudioOutput::Silent);
  Random::InitState(seed);
  RegisterAllTypes(TypeRegistry::Global());
  EnableAutoplay(levels);
  {
    Engine engine(std::make_unique<ManualClock>());
    StartGame(engine, {});
    const Autoplay& bot = engine.GetSystem<Autoplay>();
    std::vector<double> levelMicros;
    levelMicros.reserve(kFramesPerLevelLimit);
    const long long limit = (long long)kFramesPerLevelLimit * levels;
    for (long long frame = 0; frame < limit && !engine.QuitRequested(); ++frame) {
      const Clock::time_point before = Clock::now();
      engine.StepFrames(1, kFrameSeconds);
      const double micros =
          std::chrono::duration<double, std::micro>(Clock::now() - before).count();
      levelMicros.push_back(micros);
      if (bot.Results().size() > run.frames.size()) {
        LevelFrames level{levelMicros.size(), run_stats::Summarise(levelMicros).median, 0};
        for (double m : levelMicros) level.worst = std::max(level.worst, m);
        run.frames.push_back(level);
        levelMicros.clear();
        const size_t played = bot.Results().size();
        for (size_t n : memoryAfter) {
          if (n == played) run.memory.emplace_back(n, ResidentMegabytes());
        }
      }
    }
    run.finished = engine.QuitRequested();
    run.results = bot.Results();
    EndGame(engine);
  }
  run.frames.resize(run.results.size());
  run.savedCoins = SavedInt(folder / "saves" / "\u0421urrenciesData.es3", "CURRENCY_MAIN");
  run.savedLevels = SavedInt(folder / "saves" / "SaveFile.es3", "completed_levels_count");
  Log::RemoveSink(sink);
  std::filesystem::remove_all(folder);
  Resources::Clear();
  return run;
}

int Won(const Run& run) {
  int won = 0;
  for (const Autoplay::LevelResult& r : run.results) won += r.won ? 1 : 0;
  return won;
}

int Soak(int levels) {
  const Clock::time_point start = Clock::now();
  const Run run = Play(levels, 1, {10, 100, size_t(levels)});
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%d levels in one process, seed 1: %d won of %zu played%s (%.0f s on the wall)\n",
              levels, Won(run), run.results.size(), run.finished ? "" : ", DID NOT FINISH", wall);
  std::printf("  log: %d errors%s%s\n", run.errors,
              run.firstError.empty() ? "" : "; first: ", run.firstError.c_str());
  std::vector<double> medians, worsts;
  for (size_t i = 0; i < run.frames.size(); ++i) {
    const LevelFrames& f = run.frames[i];
    medians.push_back(f.median);
    worsts.push_back(f.worst);
    const bool shown = i < 11 || (i + 1) % 100 == 0;
    if (shown) {
      std::printf("  level %4zu %-8s %-4s %5.1f s  frames %5zu  median %6.1f us  worst %7.1f us\n",
                  i + 1, run.results[i].name.c_str(), run.results[i].won ? "won" : "lost",
                  run.results[i].seconds, f.count, f.median, f.worst);
    }
  }
  std::printf(
      "  per level, over all levels: frame median %.1f us (highest %.1f us), worst "
      "frame median %.1f us (highest %.1f us)\n",
      run_stats::Summarise(medians).median,
      medians.empty() ? 0 : *std::max_element(medians.begin(), medians.end()),
      run_stats::Summarise(worsts).median,
      worsts.empty() ? 0 : *std::max_element(worsts.begin(), worsts.end()));
  double base = 0, last = 0;
  for (const auto& [after, megabytes] : run.memory) {
    std::printf("  resident memory after level %zu: %.1f MB\n", after, megabytes);
    if (after == 10) base = megabytes;
    last = megabytes;
  }
  const double growth = base > 0 ? (last - base) / base : 1.0;
  std::printf("  growth from level 10 to the last: %+.1f %%   target <= %.0f %%: %s\n",
              growth * 100.0, kMemoryGrowthTarget * 100.0,
              run_stats::Verdict(growth, kMemoryGrowthTarget));
  std::printf("  saved at the end: %d coins, %d levels completed\n", run.savedCoins,
              run.savedLevels);
  const bool ok =
      run.finished && Won(run) == levels && run.errors == 0 && growth <= kMemoryGrowthTarget;
  return ok ? 0 : 1;
}

int Seeds(int others) {
  RegisterAllTypes(TypeRegistry::Global());
  const LevelsSettings* settings = Resources::LoadAsset<LevelsSettings>("Settings/LevelsSettings");
  const int levels =
      settings ? int(settings->TutorialLevels().size() + settings->Levels().size()) : 0;
  Resources::Clear();
  if (levels == 0) {
    std::printf("no levels in Settings/LevelsSettings\n");
    return 1;
  }
  std::printf("the %d shipped levels from a fresh save, per seed:\n", levels);
  bool ok = true;
  for (int i = 0; i <= others; ++i) {
    const unsigned seed = i == 0 ? 1u : 1000u + unsigned(i);
    const Run run = Play(levels, seed, {});
    std::printf("  seed %5u: %d won of %zu played%s", seed, Won(run), run.results.size(),
                run.errors ? ", errors in the log" : "");
    for (const Autoplay::LevelResult& r : run.results) {
      if (!r.won) std::printf(", lost %s", r.name.c_str());
    }
    std::printf("\n");
    ok = ok && Won(run) == levels && run.errors == 0;
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Log::SetStderrEnabled(false);  // counted instead, so printing costs no frame
  int result = 0;
  if (argc > 1 && std::strcmp(argv[1], "--seeds") == 0) {
    result = Seeds(argc > 2 ? std::atoi(argv[2]) : 20);
  } else if (argc > 1) {
    result = Soak(std::atoi(argv[1]));
  } else {
    result = Seeds(20) | Soak(1000);
  }
  std::fflush(stdout);
  return result;
}
