#include "platform/audio/sdl_audio_library.h"

#include <optional>
#include <string>

#include "platform/engine/runtime_library.h"
#include "platform/log/log.h"

namespace platform {
namespace {

void ToGameLog(void*, int, SDL_LogPriority priority, const char* message) {
  const std::string line = std::string("SDL: ") + message;
  if (priority >= SDL_LOG_PRIORITY_ERROR) {
    Log::Error(line);
  } else {
    Log::Warning(line);
  }
}

}  // namespace

void RouteSdlLogToGameLog(decltype(&::SDL_LogSetOutputFunction) setOutputFunction) {
  setOutputFunction(ToGameLog, nullptr);
}

const SdlAudioLibrary* SdlAudioLibrary::Get() {
  static const std::optional<SdlAudioLibrary> loaded = []() -> std::optional<SdlAudioLibrary> {
    RuntimeLibrary library(kSdlLibraryName, "sound output");
    SdlAudioLibrary sdl;
    bool found = library.IsOpen();
#define SKATE_SDL_FIND(name) found = found && library.Find(sdl.name, "SDL_" #name);
    SKATE_SDL_AUDIO_FUNCTIONS(SKATE_SDL_FIND)
#undef SKATE_SDL_FIND
    if (!found) return std::nullopt;
    RouteSdlLogToGameLog(sdl.LogSetOutputFunction);
    return sdl;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace platform
