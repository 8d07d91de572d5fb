#include "platform/render/freetype_library.h"

namespace platform {

const FreetypeLibrary* FreetypeLibrary::Get() {
  return OpenFunctionTable<FreetypeLibrary>("libfreetype.so.6", "fonts");
}

bool FreetypeLibrary::Bind(RuntimeLibrary& library) {
  return true SKATE_FREETYPE_FUNCTIONS(SKATE_RUNTIME_FIND);
}

}  // namespace platform
