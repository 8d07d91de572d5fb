#include "platform/audio/sdl_audio_library.h"

#include <string>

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
  return OpenFunctionTable<SdlAudioLibrary>(kSdlLibraryName, "sound output");
}

bool SdlAudioLibrary::Bind(RuntimeLibrary& library) {
  if (!(true SKATE_SDL_AUDIO_FUNCTIONS(SKATE_RUNTIME_FIND))) return false;
  RouteSdlLogToGameLog(LogSetOutputFunction);
  return true;
}

}  // namespace platform
