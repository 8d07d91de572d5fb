#pragma once

#include <SDL.h>

#define SKATE_SDL_VIDEO_FUNCTIONS(X) \
  X(InitSubSystem)                   \
  X(WasInit)                         \
  X(SetHint)                         \
  X(GetError)                        \
  X(LogSetOutputFunction)            \
  X(GetCurrentVideoDriver)           \
  X(GetDisplayUsableBounds)          \
  X(CreateWindow)                    \
  X(DestroyWindow)                   \
  X(ShowWindow)                      \
  X(GetWindowID)                     \
  X(GetWindowSize)                   \
  X(PollEvent)                       \
  X(WaitEventTimeout)                \
  X(OpenURL)                         \
  X(GL_LoadLibrary)                  \
  X(GL_GetProcAddress)               \
  X(GL_ResetAttributes)              \
  X(GL_SetAttribute)                 \
  X(GL_CreateContext)                \
  X(GL_DeleteContext)                \
  X(GL_GetDrawableSize)              \
  X(GL_SetSwapInterval)              \
  X(GL_SwapWindow)

namespace platform {

// SDL's window, event and OpenGL functions, resolved when the first window opens, so that
// headless runs never load SDL. Call as SdlVideoLibrary::Get()->CreateWindow(...).
struct SdlVideoLibrary {
#define SKATE_SDL_DECLARE(name) decltype(&::SDL_##name) name = nullptr;
  SKATE_SDL_VIDEO_FUNCTIONS(SKATE_SDL_DECLARE)
#undef SKATE_SDL_DECLARE

  // Loads SDL on the first call; none (with an error naming the library and what it lacks) when
  // it cannot be loaded, on that call and every later one.
  static const SdlVideoLibrary* Get();
  // For code that runs only once a window exists (which needed the library).
  static const SdlVideoLibrary& Loaded() {
    return *Get();
  }
};

}  // namespace platform
