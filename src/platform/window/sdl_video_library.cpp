#include "platform/window/sdl_video_library.h"

#include <optional>

#include "platform/audio/sdl_audio_library.h"
#include "platform/engine/runtime_library.h"

namespace platform {

const SdlVideoLibrary* SdlVideoLibrary::Get() {
  static const std::optional<SdlVideoLibrary> loaded = []() -> std::optional<SdlVideoLibrary> {
    RuntimeLibrary library(kSdlLibraryName, "window");
    SdlVideoLibrary sdl;
    bool found = library.IsOpen();
#define SKATE_SDL_FIND(name) found = found && library.Find(sdl.name, "SDL_" #name);
    SKATE_SDL_VIDEO_FUNCTIONS(SKATE_SDL_FIND)
#undef SKATE_SDL_FIND
    if (!found) return std::nullopt;
    RouteSdlLogToGameLog(sdl.LogSetOutputFunction);
    return sdl;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace platform
