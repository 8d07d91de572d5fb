#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/engine/runtime_library.h"

#define SKATE_FREETYPE_FUNCTIONS(X) \
  X(FT_, Init_FreeType)             \
  X(FT_, Done_FreeType)             \
  X(FT_, New_Face)                  \
  X(FT_, Done_Face)                 \
  X(FT_, Select_Charmap)            \
  X(FT_, Set_Pixel_Sizes)           \
  X(FT_, Get_Char_Index)            \
  X(FT_, Load_Glyph)                \
  X(FT_, Get_Kerning)

namespace platform {

// FreeType's functions, resolved when the renderer first makes its fonts, so that runs that
// draw no text never load FreeType. Call as ft->New_Face(...).
struct FreetypeLibrary {
  SKATE_FREETYPE_FUNCTIONS(SKATE_RUNTIME_FUNCTION)

  // Loads FreeType on the first call; none (with an error naming the library and what it lacks)
  // when it cannot be loaded, on that call and every later one.
  static const FreetypeLibrary* Get();
  bool Bind(RuntimeLibrary& library);
};

}  // namespace platform
