#include "platform/window/window.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/window/sdl_video_library.h"

namespace platform {

namespace {

const SdlVideoLibrary& Sdl() {
  return SdlVideoLibrary::Loaded();
}

bool StartVideo() {
  if (!SdlVideoLibrary::Get()) return false;  // the loader has said why
  if (Sdl().WasInit(SDL_INIT_VIDEO)) return true;
  // The phone's back button should reach the game as a key instead of closing the app.
  Sdl().SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("window: cannot start SDL video: ") + Sdl().GetError());
    return false;
  }
  // SDL unloads the GL driver with the last window; holding one reference of our own keeps it
  // loaded, so reopening a window is cheap and the driver's memory stays accounted for.
  if (Sdl().GL_LoadLibrary(nullptr) != 0) {
    Log::Error(std::string("window: cannot load the OpenGL library: ") + Sdl().GetError());
    return false;
  }
  return true;
}

void SetContextAttributes(const WindowOptions& options, bool gles) {
  Sdl().GL_ResetAttributes();
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Sdl().GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  Sdl().GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  Sdl().GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  if (options.msaaSamples > 0) {
    Sdl().GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    Sdl().GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.msaaSamples);
  }
}

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_m:
      return Key::M;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return Key::Unknown;
  }
}

InputEvent Simple(InputEventType type) {
  InputEvent e;
  e.type = type;
  return e;
}

InputEvent Pointer(InputEventType type, Vector2 position) {
  InputEvent e;
  e.type = type;
  e.position = position;
  return e;
}

// The title bar and frame are not measurable before the window exists; this share of the
// usable height is left for them.
constexpr float kFrameAllowance = 0.92f;

void FitToDisplay(float aspect, int& width, int& height) {
  SDL_Rect usable;
  if (Sdl().GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  float h = float(usable.h) * kFrameAllowance;
  float w = h * aspect;
  if (w > float(usable.w)) {
    w = float(usable.w);
    h = w / aspect;
  }
  width = std::max(1, int(w));
  height = std::max(1, int(h));
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
  if (!StartVideo()) return nullptr;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  int width = options.width;
  int height = options.height;
  if (options.fitAspectToDisplay > 0.0f) FitToDisplay(options.fitAspectToDisplay, width, height);

  std::unique_ptr<Window> w(new Window());
  std::string failures;
  for (bool gles : {false, true}) {
    if (options.preferGles && !gles) continue;
    SetContextAttributes(options, gles);
    const char* name = gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    // A context of another profile may need a window with another pixel format: start afresh.
    w->window_ = Sdl().CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
      failures += std::string(" ") + name + " window: " + Sdl().GetError() + ";";
      continue;
    }
    w->context_ = Sdl().GL_CreateContext(w->window_);
    if (w->context_) {
      w->api_ = gles ? GraphicsApi::OpenGLES30 : GraphicsApi::OpenGL33Core;
      break;
    }
    failures += std::string(" ") + name + " context: " + Sdl().GetError() + ";";
    Sdl().DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->context_) {
    Log::Error("window: no OpenGL context could be made:" + failures);
    return nullptr;
  }
  w->SetVsync(options.vsync);
  return w;
}

Window::~Window() {
  if (context_) Sdl().GL_DeleteContext(context_);
  if (window_) Sdl().DestroyWindow(window_);
}

int Window::Width() const {
  int w = 0;
  Sdl().GetWindowSize(window_, &w, nullptr);
  return w;
}

int Window::Height() const {
  int h = 0;
  Sdl().GetWindowSize(window_, nullptr, &h);
  return h;
}

int Window::DrawableWidth() const {
  int w = 0;
  Sdl().GL_GetDrawableSize(window_, &w, nullptr);
  return w;
}

int Window::DrawableHeight() const {
  int h = 0;
  Sdl().GL_GetDrawableSize(window_, nullptr, &h);
  return h;
}

Rect Window::SafeArea() const {
  return {0.0f, 0.0f, float(DrawableWidth()), float(DrawableHeight())};
}

bool Window::SetVsync(bool on) {
  if (Sdl().GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
  Log::Warning(std::string("window: cannot turn vsync ") + (on ? "on" : "off") + ": " +
               Sdl().GetError());
  return false;
}

void Window::Show() {
  Sdl().ShowWindow(window_);
}

void Window::SwapBuffers() {
  Sdl().GL_SwapWindow(window_);
}

void Window::PollEvents(std::vector<InputEvent>& out) {
  out.clear();
  SDL_Event event;
  while (Sdl().PollEvent(&event)) Translate(event, out);
}

Vector2 Window::MouseToScreen(int x, int y) const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  Sdl().GetWindowSize(window_, &ww, &wh);
  Sdl().GL_GetDrawableSize(window_, &dw, &dh);
  float sx = ww > 0 ? float(dw) / float(ww) : 1.0f;
  float sy = wh > 0 ? float(dh) / float(wh) : 1.0f;
  return {float(x) * sx, float(dh) - float(y) * sy};
}

void Window::EndDrag(std::vector<InputEvent>& out) {
  if (pointerOwner_ == PointerOwner::None) return;
  pointerOwner_ = PointerOwner::None;
  out.push_back(Pointer(InputEventType::PointerUp, lastPointer_));
}

// Desktops and phones both report going away and coming back, sometimes twice over: report
// each change of state once.
void Window::SetMinimized(bool minimized, std::vector<InputEvent>& out) {
  if (minimized_ == minimized) return;
  minimized_ = minimized;
  if (minimized) EndDrag(out);
  out.push_back(Simple(minimized ? InputEventType::Minimized : InputEventType::Restored));
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  auto pointer = [&](InputEventType type, Vector2 position) {
    lastPointer_ = position;
    out.push_back(Pointer(type, position));
  };
  auto finger = [&](const SDL_TouchFingerEvent& f) {
    return Vector2{f.x * float(DrawableWidth()), (1.0f - f.y) * float(DrawableHeight())};
  };
  auto closeRequested = [&] {
    // A click on the close box brings a window event and a quit event: report it once.
    if (out.empty() || out.back().type != InputEventType::CloseRequested)
      out.push_back(Simple(InputEventType::CloseRequested));
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches also arrive as synthetic mouse events; the finger events already cover them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (pointerOwner_ != PointerOwner::None) break;
      pointerOwner_ = PointerOwner::Mouse;
      pointer(InputEventType::PointerDown, MouseToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || pointerOwner_ != PointerOwner::Mouse) break;
      pointer(InputEventType::PointerMove, MouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          pointerOwner_ != PointerOwner::Mouse)
        break;
      pointerOwner_ = PointerOwner::None;
      pointer(InputEventType::PointerUp, MouseToScreen(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || pointerOwner_ != PointerOwner::None) break;
      pointerOwner_ = PointerOwner::Finger;
      fingerId_ = event.tfinger.fingerId;
      pointer(InputEventType::PointerDown, finger(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      if (pointerOwner_ != PointerOwner::Finger || event.tfinger.fingerId != fingerId_) break;
      pointer(InputEventType::PointerMove, finger(event.tfinger));
      break;
    case SDL_FINGERUP:
      if (pointerOwner_ != PointerOwner::Finger || event.tfinger.fingerId != fingerId_) break;
      pointerOwner_ = PointerOwner::None;
      pointer(InputEventType::PointerUp, finger(event.tfinger));
      break;
    case SDL_KEYDOWN: {
      Key key = KeyOf(event.key.keysym.sym);
      if (event.key.repeat || key == Key::Unknown) break;
      InputEvent e = Simple(InputEventType::KeyDown);
      e.key = key;
      out.push_back(e);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.windowID != Sdl().GetWindowID(window_)) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (!focused_) break;
          focused_ = false;
          // The button release may never reach an unfocused window: end the drag here.
          EndDrag(out);
          out.push_back(Simple(InputEventType::FocusLost));
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (focused_) break;
          focused_ = true;
          out.push_back(Simple(InputEventType::FocusGained));
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          SetMinimized(true, out);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          SetMinimized(false, out);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          InputEvent e = Simple(InputEventType::Resized);
          e.width = DrawableWidth();
          e.height = DrawableHeight();
          out.push_back(e);
          break;
        }
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested();
          break;
        default:
          break;
      }
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      SetMinimized(true, out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetMinimized(false, out);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closeRequested();
      break;
    default:
      break;
  }
}

}  // namespace platform
