#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/window/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// Which OpenGL flavour the window's context speaks; the renderer picks its shader dialect by it.
enum class GraphicsApi { OpenGL33Core, OpenGLES30 };

struct WindowOptions {
  std::string title = "Skate";
  int width = 1280;  // window pixels
  int height = 720;
  // Above 0: width and height are replaced by the largest size of this width / height ratio
  // that fits the display's usable area (without task bars and docks), leaving room for the
  // window's frame. Kept as given when the display cannot be measured.
  float fitAspectToDisplay = 0.0f;
  bool hidden = false;
  bool resizable = true;
  bool vsync = true;
  int msaaSamples = 0;
  // Ask for OpenGL ES 3.0 straight away (as phones do) instead of trying 3.3 core first.
  bool preferGles = false;
};

// The game's one window with its OpenGL context, made current on creation.
//
// SDL's video subsystem is started by the first window and stays up for the process: shutting
// it down unloads the GL driver, and recreating a window later is cheaper without that.
// Event polling is global in SDL, so keep a single Window.
class Window {
 public:
  // Opens the window and its context: OpenGL 3.3 core, else OpenGL ES 3.0. Returns null and
  // logs an error naming SDL's reason when neither works.
  static std::unique_ptr<Window> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  GraphicsApi Api() const { return api_; }
  // Size in window pixels (what the desktop measures).
  int Width() const;
  int Height() const;
  // Size of the drawable in pixels (what the renderer draws into); larger on high-DPI screens.
  int DrawableWidth() const;
  int DrawableHeight() const;
  // The area free of notches and system bars in screen pixels: the whole window on desktop.
  Rect SafeArea() const;

  // Returns false (and logs a warning) when the driver refuses the swap interval.
  bool SetVsync(bool on);
  void Show();
  void SwapBuffers();

  // Replaces `out` with the events that arrived since the last call.
  void PollEvents(std::vector<InputEvent>& out);
  // Translates one SDL event; exposed so tests can feed events without a device.
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

  SDL_Window* Handle() const { return window_; }

 private:
  Window() = default;
  Vector2 MouseToScreen(int x, int y) const;
  void EndDrag(std::vector<InputEvent>& out);
  void SetMinimized(bool minimized, std::vector<InputEvent>& out);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GraphicsApi api_ = GraphicsApi::OpenGL33Core;

  enum class PointerOwner { None, Mouse, Finger };
  PointerOwner pointerOwner_ = PointerOwner::None;
  long long fingerId_ = 0;
  Vector2 lastPointer_;
  bool focused_ = true;
  bool minimized_ = false;
};

}  // namespace platform
