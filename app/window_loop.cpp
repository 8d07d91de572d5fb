#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data_error_screen.h"
#include "game_loops.h"
#include "game_session.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "platform/window/address_opener.h"
#include "platform/window/sdl_video_library.h"
#include "platform/window/window.h"
#include "stop_signal.h"
#include "window_events.h"

namespace {

// Keeps frames at least this far apart when the driver refuses vsync (or ignores it), so the
// loop does not spin; with vsync at 60 Hz the swap already waits longer.
constexpr std::chrono::microseconds kShortestFrame{15000};

// False when SDL found no display and fell back to drawing nowhere (its offscreen or dummy
// driver), unless SDL_VIDEODRIVER asked for that driver by name.
bool OnADisplay() {
  const char* driver = platform::SdlVideoLibrary::Loaded().GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

}  // namespace

int RunWindow(const RunOptions& options, std::vector<platform::ReplayedPointerEvent> replay) {
  platform::WindowOptions windowOptions;  // resizable, vsync
  if (options.size) {
    windowOptions.width = options.size->width;
    windowOptions.height = options.size->height;
  } else {
    windowOptions.fitAspectToDisplay = 9.0f / 16.0f;  // a phone held upright
  }
  std::unique_ptr<platform::Window> window = platform::Window::Create(windowOptions);
  if (!window) {
    std::fprintf(stderr,
                 "skate: cannot open the game window (see the error above); --headless runs "
                 "without one\n");
    return 1;
  }
  if (!OnADisplay()) {
    std::fprintf(stderr,
                 "skate: there is no display to open the game window on (DISPLAY and "
                 "WAYLAND_DISPLAY are not set); --headless runs without one, --screenshot "
                 "draws off screen\n");
    return 1;
  }

  platform::AudioEngineSystem::SetOutput(platform::AudioOutput::Speakers);
  platform::Engine engine(std::make_unique<platform::RealClock>());
  platform::AddressOpener::UseSystemBrowser();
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
      platform::SdlVideoLibrary::Loaded().WaitEventTimeout(nullptr, 100);
      continue;
    }
    std::this_thread::sleep_until(frameStart + kShortestFrame);
    frameStart = std::chrono::steady_clock::now();
    engine.RunFrame();
    ShowUnusableData();  // the reason stays on screen until the window is closed
    ++frame;
  }
  EndGame(engine);
  return ShowUnusableData() ? 1 : 0;
}
