#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/engine_system.h"
#include "platform/events/event.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_draw_pass.h"

namespace platform {

class Camera;
class Engine;
class Window;

// Draws the scene into the game's window once a frame, after LateUpdate: through the main
// camera (its background colour, view and projection for the drawable's aspect), lit by the
// first enabled light (or a default sun), every enabled mesh renderer with its shadow blob,
// every particle, then the UI draw list on top; then the frame is shown. Without a camera the
// frame is cleared to ClearColor() and only the UI is drawn.
//
// The system exists only when the game draws (a window, or frames rendered off screen for a
// screenshot); headless runs never make it. Attach it to the window before the first frame.
// The UI system's screen size is kept equal to the window's drawable size.
class RenderSystem final : public EngineSystem {
 public:
  // Where a shadow blob lands for a mesh centred at `from`: a point on the ground below it, or
  // nothing when there is no ground. The default is the plane y = 0 under points above it.
  using GroundProbe = std::function<std::optional<Vector3>(Vector3 from)>;

  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  // Draws into `window` from now on (its context current); makes the renderer and loads the
  // default font. False after logging why when the renderer cannot start. The window must
  // outlive the engine.
  bool Attach(Window& window);
  bool IsAttached() const { return renderer_ != nullptr; }

  Color ClearColor() const { return clearColor_; }
  void SetClearColor(Color color) { clearColor_ = color; }
  // Null restores the default ground.
  void SetGroundProbe(GroundProbe probe) { groundProbe_ = std::move(probe); }

  // Heard after a frame is drawn and before it is shown: the moment to read its pixels
  // (Renderer::ReadPixels, Screenshot).
  Event<Renderer&> onFrameDrawn;

  // Draws after everything else that runs after LateUpdate (audio).
  int Priority() const override { return 900; }
  void OnAfterLateUpdate(const FrameTime& time) override;

 private:
  void DrawScene(const Camera& camera, float aspect);
  std::optional<Vector3> GroundBelow(Vector3 from) const;

  Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<UIDrawPass> uiPass_;
  Color clearColor_ = Color::black();
  GroundProbe groundProbe_;
};

}  // namespace platform
