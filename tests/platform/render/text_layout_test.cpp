/*
 * Checks measuring, wrapping, alignment and error handling of text layout without drawing
 * anything. The fixture loads one font into a FontLibrary, builds the layout on that library and
 * prepares a 20 pixel style, which tests copy before changing it. Sizes come from Measure, and
 * positions from the glyph rectangles that Layout fills in. Most expectations are relative to a
 * measured word, which keeps them independent of the font's exact metrics.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/log/log.h"

using namespace platform;

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = fonts_.Load(kDefaultFontPath);
    ASSERT_NE(font_, 0u) << "DejaVuSans is missing (package fonts-dejavu-core)";
    style_.font = font_;
    style_.size = 20.0f;
  }

  // Returns the smallest rectangle around all placed glyphs. The start values are inverted
  // extremes, so the first glyph replaces them. The emptiness check is an EXPECT because gtest's
  // ASSERT macros cannot be used in a function that returns a value.
  Rect InkBounds(std::string_view text, Rect box, const TextStyle& style) {
    std::vector<PlacedGlyph> glyphs;
    layout_.Layout(text, box, style, glyphs);
    EXPECT_FALSE(glyphs.empty()) << text;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const PlacedGlyph& g : glyphs) {
      x0 = std::min(x0, g.screen.x);
      y0 = std::min(y0, g.screen.y);
      x1 = std::max(x1, g.screen.xMax());
      y1 = std::max(y1, g.screen.yMax());
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // Must stay declared before layout_, which is constructed from it; members are initialised in
  // declaration order.
  FontLibrary fonts_;
  TextLayout layout_{fonts_};
  FontId font_ = 0;
  TextStyle style_;
};

}  // namespace

TEST_F(TextLayoutTest, MeasureGrowsWithTextAndLines) {
  Vector2 one = layout_.Measure("Skate", style_);
  Vector2 two = layout_.Measure("Skate Skate", style_);
  EXPECT_GT(one.x, 20.0f);
  // More than double, because the space between the words has a width too.
  EXPECT_GT(two.x, one.x * 2.0f);
  EXPECT_NEAR(one.y, two.y, 1e-4f);
  Vector2 lines = layout_.Measure("Skate\nSkate", style_);
  EXPECT_NEAR(lines.x, one.x, 1e-4f);
  EXPECT_NEAR(lines.y, one.y * 2.0f, 1e-4f);
  // Size scales the block, fractional and beyond the largest raster size alike.
  TextStyle big = style_;
  big.size = 40.0f;
  EXPECT_NEAR(layout_.Measure("Skate", big).x, one.x * 2.0f, one.x * 0.1f);
  big.size = 512.0f;
  // The factor is 512 / 20 = 25.6, and the tolerance of two word widths is about 8 percent of the
  // result.
  EXPECT_NEAR(layout_.Measure("Skate", big).x, one.x * 512.0f / 20.0f, one.x * 2.0f);
  EXPECT_EQ(layout_.Measure("", style_).x, 0.0f);
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesAndInsideLongWords) {
  float word = layout_.Measure("skate", style_).x;
  TextStyle wrap = style_;
  wrap.wrap = true;
  Vector2 oneLine = layout_.Measure("skate", wrap, word * 10);
  // Two words and a space need more than two word widths, so at 1.5 every word gets its own line.
  Vector2 wrapped = layout_.Measure("skate skate skate", wrap, word * 1.5f);
  EXPECT_NEAR(wrapped.y, oneLine.y * 3, 1e-3f);
  EXPECT_LE(wrapped.x, word * 1.5f);
  // A word wider than the box is cut where it no longer fits.
  Vector2 cut = layout_.Measure("skateskateskate", wrap, word * 1.2f);
  // The text is three word widths long and two lines hold at most 2.4, so at least three are
  // needed. Cutting between letters may leave gaps and cost a further line.
  EXPECT_GE(cut.y, oneLine.y * 3 - 1e-3f);
  EXPECT_LE(cut.x, word * 1.2f);
  // Without wrap the width is ignored.
  EXPECT_NEAR(layout_.Measure("skate skate skate", style_, word).y, oneLine.y, 1e-3f);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
  Rect box{100, 100, 400, 200};
  struct Case {
    TextAlign align;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
  };
  const Case cases[] = {{TextAlign::UpperLeft, 0, 0},
                        {TextAlign::MiddleCenter, 1, 1},
                        {TextAlign::LowerRight, 2, 2},
                        {TextAlign::UpperRight, 2, 0},
                        {TextAlign::LowerLeft, 0, 2}};
  for (const Case& c : cases) {
    TextStyle s = style_;
    s.align = c.align;
    Rect ink = InkBounds("Hxy", box, s);
    EXPECT_TRUE(ink.x >= box.x - 2 && ink.xMax() <= box.xMax() + 2) << int(c.align) << " " << ink;
    EXPECT_TRUE(ink.y >= box.y - 2 && ink.yMax() <= box.yMax() + 2) << int(c.align) << " " << ink;
    float cx = ink.center().x, cy = ink.center().y;
    float wantX = c.column == 0   ? box.x + ink.width / 2
                  : c.column == 1 ? box.center().x
                                  : box.xMax() - ink.width / 2;
    // With y pointing up, the upper row is near yMax. The ink centre depends on ascenders and
    // descenders, so it is expected 12 pixels inside the edge, give or take 12: for the upper row,
    // between 276 and 300.
    float wantY = c.row == 0 ? box.yMax() - 12 : c.row == 1 ? box.center().y : box.y + 12;
    EXPECT_NEAR(cx, wantX, 4.0f) << int(c.align);
    EXPECT_NEAR(cy, wantY, 12.0f) << int(c.align);
  }
  // An anchor point: centred text sits around the point.
  TextStyle centred = style_;
  centred.align = TextAlign::MiddleCenter;
  // A box without size acts as a point, and text may extend beyond it on all sides.
  Rect ink = InkBounds("Hello", Rect(300, 200, 0, 0), centred);
  EXPECT_NEAR(ink.center().x, 300, 3.0f);
  EXPECT_NEAR(ink.center().y, 200, 6.0f);
}

TEST_F(TextLayoutTest, BadTextAndMissingFontsDoNotBreakLayout) {
  // Truncated, overlong and stray continuation bytes each show as one replacement glyph.
  std::string bad =
      "a\xE2\x82"
      "b\xC0\xAF"
      "c\x80";
  std::vector<PlacedGlyph> glyphs;
  layout_.Layout(bad, Rect(0, 0, 0, 0), style_, glyphs);
  std::vector<PlacedGlyph> expected;
  // EF BF BD is the UTF-8 form of the replacement character U+FFFD. The literals are split before
  // b because a hex escape would otherwise swallow that letter as another digit.
  layout_.Layout(
      "a\xEF\xBF\xBD\xEF\xBF\xBD"
      "b\xEF\xBF\xBD\xEF\xBF\xBD"
      "c\xEF\xBF\xBD",
      Rect(0, 0, 0, 0), style_, expected);
  EXPECT_EQ(glyphs.size(), expected.size());
  // Cyrillic and accented text lay out from the same font.
  EXPECT_GT(layout_.Measure("Привет é", style_).x, 40.0f);

  LogCapture log;
  TextStyle missing = style_;
  missing.font = 99;
  // An unknown font measures as nothing and leaves a warning, so a caller gets an empty block
  // rather than a failure.
  EXPECT_EQ(layout_.Measure("x", missing).x, 0.0f);
  EXPECT_TRUE(log.ContainsWarning("font 99 is not loaded"));
  EXPECT_EQ(fonts_.Load("/nonexistent/font.ttf"), 0u);
  EXPECT_TRUE(log.ContainsError("/nonexistent/font.ttf"));
}
