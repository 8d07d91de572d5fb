#pragma once

#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/render/font_library.h"

namespace platform {

// Where a text block sits in its box: vertical part first (upper, middle, lower).
enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  FontId font = 0;     // 0: the default (first loaded) font
  float size = 24.0f;  // pixel size of the em square
  Color color = Color::white();
  TextAlign align = TextAlign::UpperLeft;
  bool wrap = false;  // break lines at spaces (or inside words that do not fit) at the box width
  float lineSpacing = 1.0f;  // multiple of the font's line height
};

// One glyph placed on screen: its rectangle in screen pixels and its bitmap in atlas texels.
struct PlacedGlyph {
  Rect screen;
  Rect atlas;
};

// Breaks UTF-8 text into lines and places the glyphs. Lines end at '\n' and, when wrapping, at
// the box width; other control characters take no space. Invalid UTF-8 bytes show as U+FFFD.
class TextLayout {
 public:
  explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

  // Lays the text out in `box` by the style's alignment (the block may overflow the box) and
  // appends the visible glyphs to `out`. A zero-sized box is an anchor point.
  void Layout(std::string_view text, Rect box, const TextStyle& style,
              std::vector<PlacedGlyph>& out);
  // Size of the laid-out block: the widest line's advance by the lines' total height.
  // wrapWidth applies when the style wraps.
  Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0.0f);

 private:
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };
  struct Scaled {
    FontId font;
    int raster;
    float scale;
  };
  // False when no font can be used (a warning has been logged).
  bool Prepare(const TextStyle& style, Scaled& scaled);
  float Advance(const Scaled& s, uint32_t previous, uint32_t codepoint);
  void BreakLines(std::string_view text, const Scaled& s, float maxWidth);

  FontLibrary& fonts_;
  std::vector<Line> lines_;
  bool warnedNoFont_ = false;
};

}  // namespace platform
