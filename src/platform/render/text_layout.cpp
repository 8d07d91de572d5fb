#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/render/utf8.h"

namespace platform {

namespace {

constexpr size_t kNone = std::string_view::npos;

bool TakesNoSpace(uint32_t cp) {
  return cp < 0x20 || cp == 0x7F;
}

}  // namespace

bool TextLayout::Prepare(const TextStyle& style, Scaled& scaled) {
  scaled.font = fonts_.Resolve(style.font);
  if (scaled.font == 0) {
    if (!warnedNoFont_)
      Log::Warning("text: font " + std::to_string(style.font) +
                   " is not loaded; the text is not drawn");
    warnedNoFont_ = true;
    return false;
  }
  scaled.raster = FontLibrary::RasterSize(style.size);
  scaled.scale = style.size > 0.0f ? style.size / float(scaled.raster) : 0.0f;
  return true;
}

float TextLayout::Advance(const Scaled& s, uint32_t previous, uint32_t codepoint) {
  if (TakesNoSpace(codepoint)) return 0.0f;
  float kerning = previous ? fonts_.Kerning(s.font, s.raster, previous, codepoint) : 0.0f;
  return (kerning + fonts_.Glyph(s.font, s.raster, codepoint).advance) * s.scale;
}

void TextLayout::BreakLines(std::string_view text, const Scaled& s, float maxWidth) {
  lines_.clear();
  size_t lineBegin = 0;
  float width = 0.0f;
  uint32_t previous = 0;
  // The last space of the line: the line can end before it and go on after it.
  size_t spaceAt = kNone, afterSpace = 0;
  float widthBeforeSpace = 0.0f, widthAfterSpace = 0.0f;

  for (size_t pos = 0; pos < text.size();) {
    size_t charBegin = pos;
    uint32_t cp = NextCodepoint(text, pos);
    if (cp == '\n') {
      lines_.push_back({lineBegin, charBegin, width});
      lineBegin = pos;
      width = 0.0f;
      previous = 0;
      spaceAt = kNone;
      continue;
    }
    float advance = Advance(s, previous, cp);
    if (maxWidth > 0.0f && cp != ' ' && width + advance > maxWidth && charBegin > lineBegin) {
      if (spaceAt != kNone) {
        lines_.push_back({lineBegin, spaceAt, widthBeforeSpace});
        lineBegin = afterSpace;
        width = widthAfterSpace;
        spaceAt = kNone;
      }
      if (width + advance > maxWidth && charBegin > lineBegin) {
        // A word wider than the line: break inside it.
        lines_.push_back({lineBegin, charBegin, width});
        lineBegin = charBegin;
        width = 0.0f;
        advance = Advance(s, 0, cp);
      }
    }
    if (cp == ' ') {
      spaceAt = charBegin;
      afterSpace = pos;
      widthBeforeSpace = width;
      widthAfterSpace = 0.0f;
    } else {
      widthAfterSpace += advance;
    }
    width += advance;
    previous = TakesNoSpace(cp) ? previous : cp;
  }
  lines_.push_back({lineBegin, text.size(), width});
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
  Scaled s;
  if (!Prepare(style, s)) return {};
  BreakLines(text, s, style.wrap ? wrapWidth : 0.0f);
  float width = 0.0f;
  for (const Line& line : lines_) width = std::max(width, line.width);
  float lineHeight = fonts_.Metrics(s.font, s.raster).lineHeight * s.scale * style.lineSpacing;
  return {width, lineHeight * float(lines_.size())};
}

void TextLayout::Layout(std::string_view text, Rect box, const TextStyle& style,
                        std::vector<PlacedGlyph>& out) {
  Scaled s;
  if (!Prepare(style, s) || text.empty()) return;
  BreakLines(text, s, style.wrap ? box.width : 0.0f);
  FontMetrics metrics = fonts_.Metrics(s.font, s.raster);
  float lineHeight = metrics.lineHeight * s.scale * style.lineSpacing;
  float blockHeight = lineHeight * float(lines_.size());

  int row = int(style.align) / 3, column = int(style.align) % 3;
  float top = row == 0   ? box.yMax()
              : row == 1 ? box.center().y + blockHeight * 0.5f
                         : box.y + blockHeight;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    float x = column == 0   ? box.x
              : column == 1 ? box.center().x - line.width * 0.5f
                            : box.xMax() - line.width;
    // Whole pixels for the line start and baseline keep glyphs sharp.
    float penX = std::round(x);
    float baseline = std::round(top - metrics.ascender * s.scale - lineHeight * float(i));
    uint32_t previous = 0;
    for (size_t pos = line.begin; pos < line.end;) {
      uint32_t cp = NextCodepoint(text, pos);
      if (TakesNoSpace(cp)) continue;
      if (previous) penX += fonts_.Kerning(s.font, s.raster, previous, cp) * s.scale;
      GlyphInfo g = fonts_.Glyph(s.font, s.raster, cp);
      if (g.inAtlas) {
        Rect screen{penX + float(g.left) * s.scale, baseline + float(g.top - g.height) * s.scale,
                    float(g.width) * s.scale, float(g.height) * s.scale};
        out.push_back(
            {screen, Rect(float(g.atlasX), float(g.atlasY), float(g.width), float(g.height))});
      }
      penX += g.advance * s.scale;
      previous = cp;
    }
  }
}

}  // namespace platform
