#pragma once

#include <SDL.h>

#include "platform/engine/runtime_library.h"

#define SKATE_SDL_VIDEO_FUNCTIONS(X) \
  X(SDL_, InitSubSystem)             \
  X(SDL_, WasInit)                   \
  X(SDL_, SetHint)                   \
  X(SDL_, GetError)                  \
  X(SDL_, LogSetOutputFunction)      \
  X(SDL_, GetCurrentVideoDriver)     \
  X(SDL_, GetDisplayUsableBounds)    \
  X(SDL_, CreateWindow)              \
  X(SDL_, DestroyWindow)             \
  X(SDL_, ShowWindow)                \
  X(SDL_, GetWindowID)               \
  X(SDL_, GetWindowSize)             \
  X(SDL_, PollEvent)                 \
  X(SDL_, WaitEventTimeout)          \
  X(SDL_, OpenURL)                   \
  X(SDL_, GL_LoadLibrary)            \
  X(SDL_, GL_GetProcAddress)         \
  X(SDL_, GL_ResetAttributes)        \
  X(SDL_, GL_SetAttribute)           \
  X(SDL_, GL_CreateContext)          \
  X(SDL_, GL_DeleteContext)          \
  X(SDL_, GL_GetDrawableSize)        \
  X(SDL_, GL_SetSwapInterval)        \
  X(SDL_, GL_SwapWindow)

namespace platform {

// SDL's window, event and OpenGL functions, resolved when the first window opens, so that
// headless runs never load SDL. Call as SdlVideoLibrary::Get()->CreateWindow(...).
struct SdlVideoLibrary {
  SKATE_SDL_VIDEO_FUNCTIONS(SKATE_RUNTIME_FUNCTION)

  // Loads SDL on the first call; none (with an error naming the library and what it lacks) when
  // it cannot be loaded, on that call and every later one.
  static const SdlVideoLibrary* Get();
  bool Bind(RuntimeLibrary& library);
  // For code that runs only once a window exists (which needed the library).
  static const SdlVideoLibrary& Loaded() { return *Get(); }
};

}  // namespace platform
