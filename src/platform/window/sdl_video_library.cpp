#include "platform/window/sdl_video_library.h"

#include "platform/audio/sdl_audio_library.h"

namespace platform {

const SdlVideoLibrary* SdlVideoLibrary::Get() {
  return OpenFunctionTable<SdlVideoLibrary>(kSdlLibraryName, "window");
}

bool SdlVideoLibrary::Bind(RuntimeLibrary& library) {
  if (!(true SKATE_SDL_VIDEO_FUNCTIONS(SKATE_RUNTIME_FIND))) return false;
  RouteSdlLogToGameLog(LogSetOutputFunction);
  return true;
}

}  // namespace platform
