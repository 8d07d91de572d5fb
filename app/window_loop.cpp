#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "game_loops.h"
#include "game_session.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "stop_signal.h"
#include "window_events.h"

namespace {

// Keeps frames at least this far apart when the driver refuses vsync (or ignores it), so the
// loop does not spin; with vsync at 60 Hz the swap already waits longer.
constexpr std::chrono::microseconds kShortestFrame{15000};

}  // namespace

int RunWindow(const RunOptions& options, std::vector<platform::ReplayedPointerEvent> replay) {
  platform::WindowOptions windowOptions;  // 1280 x 720, resizable, vsync
  std::unique_ptr<platform::Window> window = platform::Window::Create(windowOptions);
  if (!window) {
    std::fprintf(stderr,
                 "skate: cannot open the game window (see the error above); --headless runs "
                 "without one\n");
    return 1;
  }

  platform::AudioEngineSystem::SetOutput(platform::AudioOutput::Speakers);
  platform::Engine engine(std::make_unique<platform::RealClock>());
  auto& render = engine.GetSystem<platform::RenderSystem>();
  if (!render.Attach(*window)) return 1;
  engine.GetSystem<platform::UISystem>().SetScreenSize(window->DrawableWidth(),
                                                       window->DrawableHeight());
  StartGame(engine, std::move(replay), options.now);

  WindowEvents events(engine);
  std::vector<platform::InputEvent> polled;
  auto frameStart = std::chrono::steady_clock::now() - kShortestFrame;
  for (int frame = 0; !options.frames || frame < *options.frames;) {
    window->PollEvents(polled);
    for (const platform::InputEvent& event : polled) events.Handle(event);
    if (events.CloseRequested() || StopRequested() || engine.QuitRequested()) break;
    if (events.Minimized()) {
      // Nothing is shown: wait for the window to come back instead of spinning.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    std::this_thread::sleep_until(frameStart + kShortestFrame);
    frameStart = std::chrono::steady_clock::now();
    engine.RunFrame();
    ++frame;
  }
  EndGame(engine);
  return 0;
}
