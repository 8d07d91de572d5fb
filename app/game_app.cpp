#include "game_app.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "game_loops.h"
#include "game_session.h"
#include "platform/analytics/analytics_system.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/start_options.h"
#include "platform/input/pointer_replay.h"
#include "platform/locale/system_language.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/storage/storage_system.h"
#include "register_types.h"
#include "stop_signal.h"

using namespace platform;

int RunGame(const RunOptions& options) {
  Log::SetStderrEnabled(!options.quiet);
  InstallStopSignals();
  Random::InitState(options.seed);

  if (options.assetsDir) {
    if (std::optional<std::string> problem = AssetsFolderProblem(*options.assetsDir)) {
      std::fprintf(stderr, "skate: %s\n", problem->c_str());
      return 2;
    }
    Resources::SetRoot(*options.assetsDir);
  }
  if (options.saveDir) StorageSystem::SetFolder(*options.saveDir);
  AnalyticsSystem::SetPrintEvents(options.printEvents);
  if (options.language) SystemLanguage::SetOverride(*options.language);

  PointerReplay replay;
  if (options.inputFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(*options.inputFile, error)) {
      const bool exists = std::filesystem::exists(*options.inputFile, error);
      std::fprintf(stderr, "skate: the replay file %s %s\n", options.inputFile->c_str(),
                   exists ? "is not a file" : "does not exist");
      return 2;
    }
    std::vector<std::string> problems;
    replay = PointerReplay::Load(*options.inputFile, problems);
    for (const std::string& problem : problems) {
      Log::Warning("replay " + problem + " (skipped)");
    }
  }
  // The command line wins over the replay file's level line.
  StartOptions::Current().levelOverride = options.level ? options.level : replay.level;
  StartOptions::Current().adChaos = options.adChaos;
  StartOptions::Current().startScreen = options.screen;

  RegisterAllTypes(TypeRegistry::Global());
  if (options.autoplay) EnableAutoplay(options.levels.value_or(0));

  if (options.screenshot) {
    AudioEngineSystem::SetOutput(AudioOutput::Silent);
    return RunScreenshot(options, std::move(replay.events));
  }
  if (options.headless) {
    AudioEngineSystem::SetOutput(AudioOutput::Silent);
    return RunHeadless(options, std::move(replay.events));
  }
  return RunWindow(options, std::move(replay.events));
}
