#include <memory>

#include "data_error_screen.h"
#include "game_loops.h"
#include "game_session.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"
#include "stop_signal.h"

int RunHeadless(const RunOptions& options, std::vector<platform::ReplayedPointerEvent> replay) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  if (options.size) {
    engine.GetSystem<platform::UISystem>().SetScreenSize(options.size->width, options.size->height);
  }
  StartGame(engine, std::move(replay), options.now);
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (engine.QuitRequested() || StopRequested() || ShowUnusableData()) break;
    engine.StepFrames(1, 1.0 / 60.0);
  }
  EndGame(engine);
  return ShowUnusableData() ? 1 : 0;
}
