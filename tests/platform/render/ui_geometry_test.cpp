/*
 * Checks the vertices and indices that UIGeometry produces for images, with no renderer involved.
 * A test describes an image, adds it to a fresh UIGeometry and compares the outline, the covered
 * area or the coordinates used. Bounds and area complement each other: the first shows where the
 * shape lies, the second reveals gaps and overlaps inside it.
 */
#include "platform/render/ui_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace platform;

namespace {

// Adds up the triangle areas from the cross product of two edges. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so double coverage shows up as too large a
// sum.
float CoveredArea(const UIGeometry& g) {
  float area = 0.0f;
  const auto& v = g.Vertices();
  const auto& idx = g.Indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    const UIVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// Covers all vertices, whether or not a triangle uses them. Without vertices the result is an
// inverted rectangle, so empty geometry is tested through Vertices() instead.
Rect Bounds(const UIGeometry& g) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const UIVertex& v : g.Vertices()) {
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

UIImage Image(Rect rect) {
  UIImage image;
  image.rect = rect;
  return image;
}

const Rect kFullUv{0, 0, 1, 1};

}  // namespace

TEST(UIGeometry, LinearFillsKeepTheirOriginSideAndTextureMapping) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    Rect expected;
  };
  // A quarter of 100 x 50 is 25 wide or 12.5 high. Filling from the right starts at 110 - 25 = 85,
  // and from the top at 70 - 12.5 = 57.5.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, {10, 20, 25, 50}},
      {FillMethod::Horizontal, FillOrigin::Right, {85, 20, 25, 50}},
      {FillMethod::Vertical, FillOrigin::Bottom, {10, 20, 100, 12.5f}},
      {FillMethod::Vertical, FillOrigin::Top, {10, 57.5f, 100, 12.5f}},
  };
  for (const Case& c : cases) {
    UIGeometry g;
    UIImage image = Image({10, 20, 100, 50});
    image.fill = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = 0.25f;
    g.AddImage(image, kFullUv, {64, 64});
    EXPECT_EQ(Bounds(g), c.expected) << int(c.method) << "/" << int(c.origin);
    // Texture coordinates follow the visible part instead of squeezing the whole texture.
    for (const UIVertex& v : g.Vertices()) {
      // For the fill from the right, the left edge at x = 85 must have u = 0.75, the same as in
      // the full image.
      EXPECT_NEAR(v.u, (v.x - 10) / 100, 1e-5f);
      EXPECT_NEAR(v.v, (v.y - 20) / 50, 1e-5f);
    }
  }
  UIGeometry empty;
  UIImage none = Image({0, 0, 10, 10});
  none.fill = FillMethod::Horizontal;
  none.fillAmount = 0.0f;
  empty.AddImage(none, kFullUv, {});
  EXPECT_TRUE(empty.Vertices().empty());
}

TEST(UIGeometry, NineSliceKeepsCornersAndShrinksThemWhenTooSmall) {
  UIImage image = Image({0, 0, 200, 60});
  image.border = {24, 24, 24, 24};
  UIGeometry g;
  g.AddImage(image, kFullUv, {128, 128});
  // Nine patches of two triangles, with six indices per patch.
  EXPECT_EQ(g.Indices().size(), 9u * 6u);
  EXPECT_NEAR(CoveredArea(g), 200.0f * 60.0f, 1e-2f);
  // The sets reduce the many vertices to the distinct grid lines, which are compared exactly.
  std::set<float> xs, us;
  for (const UIVertex& v : g.Vertices()) {
    xs.insert(v.x);
    us.insert(v.u);
  }
  EXPECT_EQ(xs, (std::set<float>{0, 24, 176, 200}));
  // The border is 24 pixels both on screen and in the 128 pixel texture, so the inner lines sit at
  // 0.1875 and 0.8125.
  EXPECT_EQ(us, (std::set<float>{0, 24.0f / 128, 1 - 24.0f / 128, 1}));

  // Narrower than both borders: they share the width and the middle column vanishes.
  UIImage narrow = Image({0, 0, 30, 60});
  narrow.border = {24, 24, 24, 24};
  UIGeometry n;
  n.AddImage(narrow, kFullUv, {128, 128});
  std::set<float> nx;
  for (const UIVertex& v : n.Vertices()) nx.insert(v.x);
  // The borders want 48 of the 30 available, so both shrink by 30 / 48, from 24 to 15, and meet in
  // the middle.
  EXPECT_EQ(nx, (std::set<float>{0, 15, 30}));
  EXPECT_NEAR(CoveredArea(n), 30.0f * 60.0f, 1e-2f);

  // Sliced images fill too, cut at the fill edge.
  image.fill = FillMethod::Horizontal;
  image.fillAmount = 0.5f;
  UIGeometry half;
  half.AddImage(image, kFullUv, {128, 128});
  // Half of the width of 200 is 100, and the cut runs through the stretched middle column.
  EXPECT_EQ(Bounds(half), Rect(0, 0, 100, 60));
}

TEST(UIGeometry, RadialFillSweepsFromItsOriginInEitherDirection) {
  struct Case {
    FillOrigin origin;
    bool clockwise;
    float amount;
    Rect expectedBounds;
  };
  // A 100 x 40 rectangle centred at (50, 20); a quarter turn covers one quadrant.
  const Case cases[] = {
      {FillOrigin::Top, true, 0.25f, {50, 20, 50, 20}},
      {FillOrigin::Top, false, 0.25f, {0, 20, 50, 20}},
      {FillOrigin::Bottom, true, 0.25f, {0, 0, 50, 20}},
      {FillOrigin::Right, false, 0.5f, {0, 20, 100, 20}},
      {FillOrigin::Left, true, 1.0f, {0, 0, 100, 40}},
  };
  for (const Case& c : cases) {
    UIImage image = Image({0, 0, 100, 40});
    image.fill = FillMethod::Radial360;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    UIGeometry g;
    g.AddImage(image, kFullUv, {});
    Rect b = Bounds(g);
    EXPECT_NEAR(b.x, c.expectedBounds.x, 1e-3f) << int(c.origin) << " " << c.clockwise;
    EXPECT_NEAR(b.y, c.expectedBounds.y, 1e-3f) << int(c.origin) << " " << c.clockwise;
    EXPECT_NEAR(b.width, c.expectedBounds.width, 1e-3f) << int(c.origin) << " " << c.clockwise;
    EXPECT_NEAR(b.height, c.expectedBounds.height, 1e-3f) << int(c.origin) << " " << c.clockwise;
    // The full area is 100 * 40 = 4000, so a quarter turn must cover 1000, exactly one 50 x 20
    // quadrant.
    EXPECT_NEAR(CoveredArea(g), 4000.0f * c.amount, 0.5f) << int(c.origin);
  }
  // Past a corner: 3/8 of a turn from the top clockwise covers three of the eight wedges.
  UIImage image = Image({0, 0, 100, 40});
  image.fill = FillMethod::Radial360;
  image.fillOrigin = FillOrigin::Top;
  // The eighths end at the corners of the rectangle, whatever its proportions: one quadrant of
  // 1000 plus half of the next gives 1500. Measuring true angles on this 100 x 40 shape would give
  // 1800 instead.
  image.fillAmount = 0.375f;
  UIGeometry g;
  g.AddImage(image, kFullUv, {});
  EXPECT_NEAR(CoveredArea(g), 4000.0f * 0.375f, 0.5f);
}

TEST(UIGeometry, RotationTurnsAboutThePivotAndAlphaMultiplies) {
  UIImage image = Image({0, 0, 20, 10});
  image.rotation = 90.0f;
  image.pivot = {0, 0};
  image.color = Color(1, 1, 1, 0.5f);
  image.alpha = 0.5f;
  UIGeometry g;
  g.AddImage(image, kFullUv, {});
  Rect b = Bounds(g);
  // The turn is counter-clockwise about the bottom-left corner: (20, 0) goes to (0, 20) and (0,
  // 10) to (-10, 0).
  EXPECT_NEAR(b.x, -10.0f, 1e-4f);
  EXPECT_NEAR(b.y, 0.0f, 1e-4f);
  EXPECT_NEAR(b.width, 10.0f, 1e-4f);
  EXPECT_NEAR(b.height, 20.0f, 1e-4f);
  // The colour's alpha and the image's alpha multiply: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
  EXPECT_EQ(g.Vertices()[0].color.a, 64);

  UIGeometry invisible;
  image.alpha = 0.0f;
  invisible.AddImage(image, kFullUv, {});
  // Alpha is restored first, so the zero width is the one reason left for the second image to add
  // nothing. Both go into the same geometry, and a vertex from either would fail the check.
  image.alpha = 1.0f;
  image.rect = {0, 0, 0, 10};
  invisible.AddImage(image, kFullUv, {});
  EXPECT_TRUE(invisible.Vertices().empty());
}
