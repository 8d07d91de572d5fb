#include "platform/render/font_library.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/render/freetype_library.h"

namespace platform {

struct FontLibrary::Face {
  FT_Face face = nullptr;
  int size = 0;  // the pixel size last set on the face
  std::string path;
};

namespace {

uint64_t GlyphKey(FontId font, int rasterSize, uint32_t codepoint) {
  return (uint64_t(font) << 48) | (uint64_t(rasterSize) << 32) | codepoint;
}

float FromFixed(FT_Pos v) {
  return float(v) / 64.0f;
}

}  // namespace

FontLibrary::FontLibrary() : ft_(FreetypeLibrary::Get()) {
  if (!ft_) {
    Log::Error("fonts: FreeType cannot be loaded; text will not be drawn");
    return;
  }
  FT_Library library = nullptr;
  if (ft_->Init_FreeType(&library) != 0) {
    Log::Error("fonts: FreeType failed to start; text will not be drawn");
    library = nullptr;
  }
  library_ = library;
}

FontLibrary::~FontLibrary() {
  for (auto& f : faces_) ft_->Done_Face(f->face);
  faces_.clear();
  if (library_) ft_->Done_FreeType(static_cast<FT_Library>(library_));
}

FontId FontLibrary::Load(const std::string& path) {
  if (!library_) return 0;
  FT_Face face = nullptr;
  FT_Error error = ft_->New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face);
  if (error != 0) {
    Log::Error("fonts: cannot load font '" + path + "' (FreeType error " + std::to_string(error) +
               ")");
    return 0;
  }
  if (!FT_IS_SCALABLE(face)) {
    Log::Error("fonts: '" + path + "' is not a scalable (TrueType or OpenType) font");
    ft_->Done_Face(face);
    return 0;
  }
  ft_->Select_Charmap(face, FT_ENCODING_UNICODE);
  auto f = std::make_unique<Face>();
  f->face = face;
  f->path = path;
  faces_.push_back(std::move(f));
  return FontId(faces_.size());
}

FontId FontLibrary::Resolve(FontId id) const {
  if (id == 0) return faces_.empty() ? 0 : 1;
  return id <= faces_.size() ? id : 0;
}

int FontLibrary::RasterSize(float size) {
  if (!(size > 0.0f)) return 1;
  return std::clamp(int(std::lround(size)), 1, kMaxRasterSize);
}

FontLibrary::Face& FontLibrary::FaceAt(FontId font, int rasterSize) {
  Face& f = *faces_[font - 1];
  if (f.size != rasterSize) {
    ft_->Set_Pixel_Sizes(f.face, 0, FT_UInt(rasterSize));
    f.size = rasterSize;
  }
  return f;
}

bool FontLibrary::HasGlyph(FontId font, uint32_t codepoint) const {
  return ft_->Get_Char_Index(faces_[font - 1]->face, codepoint) != 0;
}

FontMetrics FontLibrary::Metrics(FontId font, int rasterSize) {
  uint64_t key = GlyphKey(font, rasterSize, 0xFFFFFFFFu);
  auto it = metrics_.find(key);
  if (it != metrics_.end()) return it->second;
  const FT_Size_Metrics& m = FaceAt(font, rasterSize).face->size->metrics;
  FontMetrics metrics{FromFixed(m.ascender), FromFixed(m.descender), FromFixed(m.height)};
  metrics_.emplace(key, metrics);
  return metrics;
}

GlyphInfo FontLibrary::Glyph(FontId font, int rasterSize, uint32_t codepoint) {
  uint64_t key = GlyphKey(font, rasterSize, codepoint);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  GlyphInfo info;
  FT_Face face = FaceAt(font, rasterSize).face;
  FT_UInt index = ft_->Get_Char_Index(face, codepoint);
  if (ft_->Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    info.advance = FromFixed(slot->advance.x);
    info.left = slot->bitmap_left;
    info.top = slot->bitmap_top;
    info.width = int(bitmap.width);
    info.height = int(bitmap.rows);
    if (info.width > 0 && info.height > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      if (atlas_.Allocate(info.width, info.height, info.atlasX, info.atlasY)) {
        atlas_.WriteTopDown(info.atlasX, info.atlasY, info.width, info.height, bitmap.buffer,
                            bitmap.pitch);
        info.inAtlas = true;
      } else {
        if (!atlasFull_)
          Log::Warning("fonts: the glyph atlas is full; some text is missing until it is rebuilt");
        atlasFull_ = true;
        return info;  // not cached: once the atlas is recycled the glyph gets its place
      }
    }
  }
  return glyphs_.emplace(key, info).first->second;
}

float FontLibrary::Kerning(FontId font, int rasterSize, uint32_t left, uint32_t right) {
  FT_Face face = FaceAt(font, rasterSize).face;
  if (!FT_HAS_KERNING(face)) return 0.0f;
  FT_Vector delta{0, 0};
  ft_->Get_Kerning(face, ft_->Get_Char_Index(face, left), ft_->Get_Char_Index(face, right),
                   FT_KERNING_DEFAULT, &delta);
  return FromFixed(delta.x);
}

void FontLibrary::RecycleAtlasIfFull() {
  if (!atlasFull_) return;
  atlas_.Clear();
  glyphs_.clear();
  atlasFull_ = false;
}

}  // namespace platform
