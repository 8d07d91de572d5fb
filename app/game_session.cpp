#include "game_session.h"

#include "platform/assets/scene_loader.h"
#include "platform/calendar/wall_clock.h"
#include "platform/engine/engine.h"
#include "replay_input.h"

void StartGame(platform::Engine& engine, std::vector<platform::ReplayedPointerEvent> replay,
               std::optional<platform::DateTime> now) {
  if (now) engine.GetSystem<platform::WallClock>().SetNow(*now);
  if (!replay.empty()) engine.GetSystem<ReplayInput>().SetEvents(std::move(replay));
  platform::SceneLoader::Load("Scenes/Main");
}

void EndGame(platform::Engine& engine) {
  engine.SetApplicationPaused(true);
}
