#include <cinttypes>
#include <cstdio>
#include <memory>

#include "data_error_screen.h"
#include "game_loops.h"
#include "game_session.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"
#include "state_hash.h"
#include "stop_signal.h"

namespace {

// One JSON line, like the analytics events that --print-events writes to the same stream.
void PrintStateHash(platform::Engine& engine, int frame) {
  std::printf("{\"state_hash\":\"%016" PRIx64 "\",\"frame\":%d}\n", StateHash(engine.GetScene()),
              frame);
}

}  // namespace

int RunHeadless(const RunOptions& options, std::vector<platform::ReplayedPointerEvent> replay) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  if (options.size) {
    engine.GetSystem<platform::UISystem>().SetScreenSize(options.size->width, options.size->height);
  }
  StartGame(engine, std::move(replay), options.now);
  int frame = 0;
  for (; !options.frames || frame < *options.frames; ++frame) {
    if (engine.QuitRequested() || StopRequested() || ShowUnusableData()) break;
    engine.StepFrames(1, 1.0 / 60.0);
    if (options.stateHashEvery && (frame + 1) % *options.stateHashEvery == 0) {
      PrintStateHash(engine, frame + 1);
    }
  }
  if (options.stateHash && !(options.stateHashEvery && frame % *options.stateHashEvery == 0)) {
    PrintStateHash(engine, frame);
  }
  EndGame(engine);
  return ShowUnusableData() ? 1 : 0;
}
