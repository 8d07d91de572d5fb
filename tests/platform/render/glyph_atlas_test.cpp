/*
 * Tests the packing of glyph rectangles into a texture that grows up to a fixed height, and the
 * writing of their pixels. The first test allocates until the atlas refuses, comparing each new
 * region with all earlier ones; the second follows the range of rows that still need uploading.
 */
#include "platform/render/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

struct Region {
  int x, y, w, h;
  // Edges are half-open, so regions that only touch do not overlap: x = 0 with w = 4 and x = 4 are
  // neighbours.
  bool Overlaps(const Region& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

}  // namespace

TEST(GlyphAtlas, PacksWithoutOverlapGrowsAndReportsFull) {
  GlyphAtlas atlas;
  std::vector<Region> placed{{0, 0, 4, 4}};  // the solid block
  int grownAt = -1;
  for (int i = 0;; ++i) {
    // Widths run from 10 to 49 and heights from 12 to 61, so the packer meets uneven sizes.
    int w = 10 + (i * 7) % 40, h = 12 + (i * 13) % 50;
    int x = -1, y = -1;
    int heightBefore = atlas.Height();
    if (!atlas.Allocate(w, h, x, y)) break;
    if (atlas.Height() > heightBefore && grownAt < 0) grownAt = i;
    Region r{x, y, w, h};
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    ASSERT_LE(x + w, atlas.Width());
    ASSERT_LE(y + h, atlas.Height());
    for (const Region& other : placed) ASSERT_FALSE(r.Overlaps(other)) << "glyph " << i;
    placed.push_back(r);
    ASSERT_LT(i, 100000) << "never filled up";
  }
  EXPECT_GT(grownAt, 0);
  EXPECT_EQ(atlas.Height(), GlyphAtlas::kMaxHeight);
  int x, y;
  EXPECT_FALSE(atlas.Allocate(GlyphAtlas::kWidth + 1, 4, x, y));

  atlas.Clear();
  ASSERT_TRUE(atlas.Allocate(30, 30, x, y));
  EXPECT_FALSE(Region({x, y, 30, 30}).Overlaps({0, 0, 4, 4}));
  EXPECT_EQ(atlas.Pixels()[1 * atlas.Width() + 1], 255) << "the solid block survives Clear";
}

TEST(GlyphAtlas, WritesTopRowHighestAndTracksDirtyRows) {
  GlyphAtlas atlas;
  atlas.MarkUploaded();
  // A minimum above the maximum means that no row is dirty.
  EXPECT_GT(atlas.DirtyMinRow(), atlas.DirtyMaxRow());
  EXPECT_FALSE(atlas.Resized());
  int x, y;
  ASSERT_TRUE(atlas.Allocate(2, 3, x, y));
  const uint8_t rows[] = {1, 2, 0, 3, 4, 0, 5, 6};  // three rows of two, pitch 3
  // With pitch 3 and width 2, the third byte of each row is skipped.
  atlas.WriteTopDown(x, y, 2, 3, rows, 3);
  const uint8_t* p = atlas.Pixels();
  int w = atlas.Width();
  EXPECT_EQ(p[(y + 2) * w + x], 1);  // the first (top) row lands highest
  EXPECT_EQ(p[(y + 2) * w + x + 1], 2);
  EXPECT_EQ(p[y * w + x], 5);
  EXPECT_EQ(atlas.DirtyMinRow(), y);
  EXPECT_EQ(atlas.DirtyMaxRow(), y + 2);
}
