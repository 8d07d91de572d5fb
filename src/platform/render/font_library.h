#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/glyph_atlas.h"

namespace platform {

struct FreetypeLibrary;

// Handle of a loaded font; 0 stands for the first font loaded (the default font).
using FontId = uint32_t;

// Where the fonts of the desktop build live (Debian's fonts-dejavu-core).
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A rasterised glyph at one pixel size. Offsets and sizes are in pixels of that size; the
// glyph's bitmap sits at (pen x + left, baseline + top - height) and is width x height.
struct GlyphInfo {
  float advance = 0.0f;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int atlasX = 0;  // bottom-left texel of the bitmap in the atlas
  int atlasY = 0;
  bool inAtlas = false;  // false for empty glyphs (space) and when the atlas was full
};

struct FontMetrics {
  float ascender = 0.0f;    // baseline to the top of the tallest glyphs
  float descender = 0.0f;   // baseline to the bottom, negative
  float lineHeight = 0.0f;  // baseline to baseline
};

// TrueType fonts through FreeType, with the glyphs rasterised on first use into one atlas.
// Sizes are rasterised in whole pixels up to kMaxRasterSize; callers scale the result for
// fractional or larger sizes (see RasterSize).
class FontLibrary {
 public:
  static constexpr int kMaxRasterSize = 256;

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Returns the new font's id, or 0 after logging an error naming the file when it cannot be
  // read as a font.
  FontId Load(const std::string& path);
  // The font an id stands for (0 means the default), or 0 when there is none.
  FontId Resolve(FontId id) const;

  // The whole-pixel size a requested size is rasterised at.
  static int RasterSize(float size);
  FontMetrics Metrics(FontId font, int rasterSize);
  // The glyph for a code point (the font's missing-glyph box when it has none). The font must
  // be a resolved, valid id.
  GlyphInfo Glyph(FontId font, int rasterSize, uint32_t codepoint);
  // Whether the font has a glyph of its own for a code point (not the missing-glyph box).
  bool HasGlyph(FontId font, uint32_t codepoint) const;
  // Extra advance between two code points, in pixels of the raster size.
  float Kerning(FontId font, int rasterSize, uint32_t left, uint32_t right);

  GlyphAtlas& Atlas() { return atlas_; }
  // When the atlas ran out of room, empties it and the glyph cache so the next frame starts
  // afresh; call between frames, never while glyph coordinates are still queued for drawing.
  void RecycleAtlasIfFull();

 private:
  struct Face;
  Face& FaceAt(FontId font, int rasterSize);

  const FreetypeLibrary* ft_;  // none when FreeType cannot be loaded
  void* library_ = nullptr;    // FT_Library
  std::vector<std::unique_ptr<Face>> faces_;
  std::unordered_map<uint64_t, GlyphInfo> glyphs_;
  std::unordered_map<uint64_t, FontMetrics> metrics_;
  GlyphAtlas atlas_;
  bool atlasFull_ = false;
};

}  // namespace platform
