#include "platform/render/gl_functions.h"

#include <string>

#include "platform/log/log.h"
#include "platform/window/sdl_video_library.h"

namespace platform::gl {

#define SKATE_GL_DEFINE(type, name) type name = nullptr;
SKATE_GL_FUNCTIONS(SKATE_GL_DEFINE)
#undef SKATE_GL_DEFINE

bool Load() {
  const SdlVideoLibrary& sdl = SdlVideoLibrary::Loaded();  // a context is current
#define SKATE_GL_LOAD(type, name)                                            \
  name = reinterpret_cast<type>(sdl.GL_GetProcAddress("gl" #name));          \
  if (!name) {                                                               \
    Log::Error(std::string("renderer: the OpenGL driver lacks gl") + #name); \
    return false;                                                            \
  }
  SKATE_GL_FUNCTIONS(SKATE_GL_LOAD)
#undef SKATE_GL_LOAD
  return true;
}

}  // namespace platform::gl
