#pragma once

#include <optional>
#include <vector>

#include "platform/input/pointer_replay.h"
#include "platform/storage/date_time.h"

namespace platform {
class Engine;
}

// What every way of running the game does first and last with its engine.
//
// StartGame: loads the scene "Scenes/Main" (its components wake; the game starts from there)
// and, when given, lets the replay's pointer events play into the UI and fixes the wall clock's
// start moment (`now`). The analytics uploader starts with it. A fresh start (see
// Engine::RequestFreshStart) loads the scene again.
void StartGame(platform::Engine& engine, std::vector<platform::ReplayedPointerEvent> replay,
               std::optional<platform::DateTime> now = std::nullopt);
// EnableAutoplay: before StartGame, lets the autoplay bot play `levels` levels (0: as many as
// the run lasts), then quit.
void EnableAutoplay(int levels);
// EndGame: the app goes to the background, as a phone's does before it is closed, so every
// persisted service saves; the engine may then be destroyed.
void EndGame(platform::Engine& engine);
