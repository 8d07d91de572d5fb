#include <memory>

#include "game_loops.h"
#include "game_session.h"
#include "platform/engine/engine.h"
#include "stop_signal.h"

int RunHeadless(const RunOptions& options, std::vector<platform::ReplayedPointerEvent> replay) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  StartGame(engine, std::move(replay), options.now);
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (engine.QuitRequested() || StopRequested()) break;
    engine.StepFrames(1, 1.0 / 60.0);
  }
  EndGame(engine);
  return 0;
}
