#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data_error_screen.h"
#include "game_loops.h"
#include "game_session.h"
#include "platform/engine/engine.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "stop_signal.h"

namespace {

// Without a display, draw with SDL's off-screen driver (EGL without a window system).
void UseOffscreenDriverWithoutDisplay() {
  if (std::getenv("SDL_VIDEODRIVER")) return;
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace

int RunScreenshot(const RunOptions& options, std::vector<platform::ReplayedPointerEvent> replay) {
  const int frames = options.frames.value_or(1);
  if (frames < 1) {
    std::fprintf(stderr, "skate: --screenshot needs at least one frame (--frames 1 or more)\n");
    return 2;
  }
  UseOffscreenDriverWithoutDisplay();
  platform::WindowOptions windowOptions;
  // The headless phone screen unless --size asks for another.
  windowOptions.width =
      options.size ? options.size->width : platform::UISystem::kDefaultScreenWidth;
  windowOptions.height =
      options.size ? options.size->height : platform::UISystem::kDefaultScreenHeight;
  windowOptions.hidden = true;
  windowOptions.resizable = false;
  windowOptions.vsync = false;
  std::unique_ptr<platform::Window> window = platform::Window::Create(windowOptions);
  if (!window) {
    std::fprintf(stderr,
                 "skate: no OpenGL context to draw the screenshot in (see the error above)\n");
    return 1;
  }

  platform::Engine engine(std::make_unique<platform::ManualClock>());
  auto& render = engine.GetSystem<platform::RenderSystem>();
  if (!render.Attach(*window)) return 1;
  engine.GetSystem<platform::UISystem>().SetScreenSize(window->DrawableWidth(),
                                                       window->DrawableHeight());
  bool last = false;
  bool written = false;
  render.onFrameDrawn.Add([&](platform::Renderer& renderer) {
    if (last) written = renderer.Screenshot(*options.screenshot);
  });

  StartGame(engine, std::move(replay), options.now);
  for (int frame = 0; frame < frames; ++frame) {
    // A game that quits early is pictured in the frame it quit in; one that cannot run, with
    // the reason on screen.
    last = frame + 1 == frames || engine.QuitRequested() || StopRequested() || ShowUnusableData();
    engine.StepFrames(1, 1.0 / 60.0);
    if (last) break;
  }
  EndGame(engine);
  if (ShowUnusableData()) return 1;
  if (!written) {
    std::fprintf(stderr, "skate: the screenshot %s could not be written\n",
                 options.screenshot->c_str());
    return 1;
  }
  return 0;
}
