#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#define SKATE_FREETYPE_FUNCTIONS(X) \
  X(Init_FreeType)                  \
  X(Done_FreeType)                  \
  X(New_Face)                       \
  X(Done_Face)                      \
  X(Select_Charmap)                 \
  X(Set_Pixel_Sizes)                \
  X(Get_Char_Index)                 \
  X(Load_Glyph)                     \
  X(Get_Kerning)

namespace platform {

// FreeType's functions, resolved when the renderer first makes its fonts, so that runs that
// draw no text never load FreeType. Call as ft->New_Face(...).
struct FreetypeLibrary {
#define SKATE_FREETYPE_DECLARE(name) decltype(&::FT_##name) name = nullptr;
  SKATE_FREETYPE_FUNCTIONS(SKATE_FREETYPE_DECLARE)
#undef SKATE_FREETYPE_DECLARE

  // Loads FreeType on the first call; none (with an error naming the library and what it lacks)
  // when it cannot be loaded, on that call and every later one.
  static const FreetypeLibrary* Get();
};

}  // namespace platform
