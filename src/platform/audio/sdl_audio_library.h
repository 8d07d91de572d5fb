#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/runtime_library.h"

namespace platform {

// The SDL library's name; the window's and the sound output's functions come from it.
inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";

#define SKATE_SDL_AUDIO_FUNCTIONS(X) \
  X(SDL_, InitSubSystem)             \
  X(SDL_, QuitSubSystem)             \
  X(SDL_, GetError)                  \
  X(SDL_, LogSetOutputFunction)      \
  X(SDL_, OpenAudioDevice)           \
  X(SDL_, PauseAudioDevice)          \
  X(SDL_, CloseAudioDevice)          \
  X(SDL_, GetCurrentAudioDriver)

// SDL's sound output functions, resolved when sound output first opens, so that runs without
// speakers never load SDL. Call as SdlAudioLibrary::Get()->OpenAudioDevice(...).
struct SdlAudioLibrary {
  SKATE_SDL_AUDIO_FUNCTIONS(SKATE_RUNTIME_FUNCTION)

  // Loads SDL on the first call; none (with an error naming the library and what it lacks) when
  // it cannot be loaded, on that call and every later one.
  static const SdlAudioLibrary* Get();
  bool Bind(RuntimeLibrary& library);
};

// Sends SDL's own messages to the game's log, so that --quiet silences them too. Whichever part
// loads SDL first calls it.
void RouteSdlLogToGameLog(decltype(&::SDL_LogSetOutputFunction) setOutputFunction);

}  // namespace platform
