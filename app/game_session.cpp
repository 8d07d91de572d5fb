#include "game_session.h"

#include <optional>

#include "audio/sound_manager.h"
#include "autoplay/autoplay.h"
#include "platform/analytics/analytics_uploader.h"
#include "platform/assets/scene_loader.h"
#include "platform/calendar/wall_clock.h"
#include "platform/engine/engine.h"
#include "replay_input.h"
#include "ui/framework/screens_manager.h"

namespace {
std::optional<int> autoplayLevels;
}  // namespace

void EnableAutoplay(int levels) {
  autoplayLevels = levels;
}

void StartGame(platform::Engine& engine, std::vector<platform::ReplayedPointerEvent> replay,
               std::optional<platform::DateTime> now) {
  if (now) engine.GetSystem<platform::WallClock>().SetNow(*now);
  if (!replay.empty()) engine.GetSystem<ReplayInput>().SetEvents(std::move(replay));
  engine.SetFreshStart([] { platform::SceneLoader::Load("Scenes/Main"); });
  platform::SceneLoader::Load("Scenes/Main");
  // The screens and the sounds the first frame brings up are read now, while the game loads,
  // so that the first frame only copies them.
  ScreensManager::PreloadTemplate();
  MonetizationFramework::SoundManager::SoundManager::PreloadTemplate();
  if (autoplayLevels) engine.GetSystem<Autoplay>().Start(*autoplayLevels);
  engine.GetSystem<platform::AnalyticsUploader>();
}

void EndGame(platform::Engine& engine) {
  engine.SetApplicationPaused(true);
}
