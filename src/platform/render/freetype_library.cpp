#include "platform/render/freetype_library.h"

#include <optional>

#include "platform/engine/runtime_library.h"

namespace platform {

const FreetypeLibrary* FreetypeLibrary::Get() {
  static const std::optional<FreetypeLibrary> loaded = []() -> std::optional<FreetypeLibrary> {
    RuntimeLibrary library("libfreetype.so.6", "fonts");
    FreetypeLibrary ft;
    bool found = library.IsOpen();
#define SKATE_FREETYPE_FIND(name) found = found && library.Find(ft.name, "FT_" #name);
    SKATE_FREETYPE_FUNCTIONS(SKATE_FREETYPE_FIND)
#undef SKATE_FREETYPE_FIND
    if (!found) return std::nullopt;
    return ft;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace platform
