/*
 * Checks how rectangles follow from anchors, pivot, size and canvas scale, and how they react when
 * parents, positions or the screen change. Most tests place children in a panel of known screen
 * bounds, change one thing, and compare the local rectangle, screen rectangle or pivot position
 * with hand-computed numbers. Some read the result at once, others step frames first to show that
 * a layout pass agrees with it or picks the change up by itself. The last tests cover canvas
 * scaling, whose factor multiplies every size and offset under the canvas.
 */
#include <functional>
#include <vector>

#include "platform/log/log.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform_utility.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// A 400 x 200 panel centred on the screen: its rectangle spans (300, 900) to (700, 1100).
class RectLayoutTest : public UITest {
 protected:
  // Initialised after the base constructor has set the screen size, and before the panel, which
  // needs it as parent. Keep this declaration order.
  GameObject* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {400, 200});

  // Parents the new element to whatever `panel` points to at the time of the call, so a test that
  // replaces the panel must reassign the member first. Size and position are set after anchors and
  // pivot because both are measured against them.
  RectTransform* MakeChild(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                           Vector2 size) {
    auto* rect = CreateObject("Child", panel->transform())->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }
};

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  // Relative to the pivot, so its corner is minus pivot times size: a centred pivot on 100 x 50
  // gives (-50, -25).
  Rect local;   // expected Rect()
  Rect screen;  // expected ScreenRect()
};

TEST_F(RectLayoutTest, RectanglesResolveAgainstTheParentByAnchorsPivotAndSize) {
  // Size is the anchor span times the parent size, plus the size delta. In the last case the
  // anchors span half of 400 and half of 200, so a zero delta still gives 200 x 100, starting at
  // (300 + 100, 900 + 100). In the margin case 400 - 20 and 200 - 40 give 380 x 160.
  const std::vector<LayoutCase> cases = {
      {"point anchor at the centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 50},
       {-50, -25, 100, 50},
       {460, 995, 100, 50}},
      {"top-right corner, 10 px in",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 50},
       {-100, -50, 100, 50},
       {590, 1040, 100, 50}},
      {"stretched with a 10 / 20 px margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       {-190, -80, 380, 160},
       {310, 920, 380, 160}},
      {"stretched along the bottom edge",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 5},
       {0, 30},
       {-200, 0, 400, 30},
       {300, 905, 400, 30}},
      {"partial anchors, pivot bottom-left",
       {0.25f, 0.5f},
       {0.75f, 1},
       {0, 0},
       {0, 0},
       {0, 0},
       {0, 0, 200, 100},
       {400, 1000, 200, 100}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Children of earlier cases stay under the panel; each is laid out against the parent alone,
    // so siblings do not disturb it.
    RectTransform* child = MakeChild(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    ExpectRect(child->Rect(), c.local);
    ExpectRect(child->ScreenRect(), c.screen);
    EXPECT_EQ(child->AnchoredPosition(), c.position);
    // The Transform carries the pivot: bottom-left corner minus the local rect's offset.
    EXPECT_EQ(child->transform()->Position().xy(),
              Vector2(c.screen.x - c.local.x, c.screen.y - c.local.y));
  }
}

TEST_F(RectLayoutTest, ParentResizeKeepsAnchoredPositionsAndReportsSizeChanges) {
  RectTransform* corner = MakeChild({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
  RectTransform* fill = MakeChild({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  int cornerResizes = 0, fillResizes = 0;
  corner->onSizeChanged.Add([&] { ++cornerResizes; });
  fill->onSizeChanged.Add([&] { ++fillResizes; });

  // The corner moves with the panel's top right: 800 - 10 - 100 = 690 and 1200 - 10 - 50 = 1140.
  // Its anchors coincide, so its size does not depend on the parent and no change is reported. The
  // stretched child grows to 580 x 380 and reports once.
  panel->SetSizeDelta({600, 400});  // now spans (200, 800) to (800, 1200)
  ExpectRect(corner->ScreenRect(), {690, 1140, 100, 50});
  ExpectRect(fill->ScreenRect(), {210, 810, 580, 380});
  EXPECT_EQ(cornerResizes, 0);
  EXPECT_EQ(fillResizes, 1);

  corner->SetSizeDelta({120, 50});
  corner->SetSizeDelta({120, 50});  // unchanged: not reported again
  EXPECT_EQ(cornerResizes, 1);
}

TEST_F(RectLayoutTest, APositionGivenToTheTransformBecomesTheAnchoredPosition) {
  RectTransform* corner = MakeChild({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
  // The anchor is the panel's top right (700, 1100), so the offset becomes (600 - 700, 1050 -
  // 1100) = (-100, -50), replacing the (-10, -10) given before. Without that update the layout
  // pass would pull the element back.
  corner->transform()->SetPosition({600, 1050, 0});  // as a position tween does
  engine.StepFrames(1);                              // a layout pass keeps it there
  EXPECT_EQ(corner->transform()->Position().xy(), Vector2(600, 1050));
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-100, -50));

  panel->SetSizeDelta({600, 400});  // the corner moves by (100, 100): it keeps its offset
  EXPECT_EQ(corner->transform()->Position().xy(), Vector2(700, 1150));
}

TEST_F(RectLayoutTest, ReparentingKeepsTheAnchoredPositionUnlessTheWorldPoseIsKept) {
  RectTransform* other = MakeRect("Other", canvas, {0, -500}, {200, 200});  // (400, 400)-(600, 600)
  RectTransform* child = MakeChild({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});

  // With false the anchored position (-10, -10) is kept and measured from the new parent's corner
  // (600, 600), which puts the pivot at (590, 590).
  child->transform()->SetParent(other->transform(), false);
  engine.StepFrames(1);
  ExpectRect(child->ScreenRect(), {490, 540, 100, 50});  // 10 px inside the new top-right

  // With true the element stays put on screen and the offset is recomputed: (590, 590) minus the
  // panel's corner (700, 1100) is (-110, -510).
  child->transform()->SetParent(panel->transform(), true);
  engine.StepFrames(1);
  ExpectRect(child->ScreenRect(), {490, 540, 100, 50});
  EXPECT_EQ(child->AnchoredPosition(), Vector2(-110, -510));
}

TEST_F(RectLayoutTest, InstantiatedCopiesKeepTheirLayoutUnderTheNewParent) {
  RectTransform* original = MakeChild({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
  RectTransform* other = MakeRect("Other", canvas, {0, -500}, {200, 200});
  // The copy is read with no frame in between, so its layout under the new parent must already be
  // resolved when asked for.
  auto* copy = Instantiate(*original, other->transform());
  ASSERT_NE(copy, nullptr);
  ExpectRect(copy->ScreenRect(), {490, 540, 100, 50});
  EXPECT_EQ(copy->AnchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectLayoutTest, LayoutsAfterQuietFramesTakeInWhatChangedBelowTheCanvas) {
  // Each change comes after frames in which nothing changed, and is laid out by the next
  // frames' layout alone (the pivot's world position is read without refreshing anything).
  struct Case {
    const char* name;
    // Runs inside the loop, not while the table is built. It captures `this`, so it uses the
    // canvas and the panel that exist when its case starts.
    std::function<Transform*()> change;  // returns the element to look at
    Vector2 pivot;
  };
  const std::vector<Case> cases = {
      {"moved to another parent, keeping its local pose",
       [this] {
         RectTransform* corner = MakeChild({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
         RectTransform* other = MakeRect("Other", canvas, {0, -500}, {200, 200});
         // Lets the layout settle, so that the change below is the only thing that can cause
         // another pass over these elements.
         engine.StepFrames(2);
         corner->transform()->SetParent(other->transform(), false);
         return corner->transform();
       },
       {590, 590}},  // 10 px inside the top-right corner of (400, 400)-(600, 600)
      {"its parent's rectangle destroyed",
       [this] {
         RectTransform* corner = MakeChild({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
         engine.StepFrames(2);
         // Destroys only the RectTransform component, so the panel's object and its child live on.
         // With an empty parent rectangle every anchor falls on (500, 1000), and the offset of
         // (-10, -10) gives (490, 990).
         Destroy(panel);
         return corner->transform();
       },
       {490, 990}},  // laid out in an empty rectangle at the panel's pivot
      {"an inactive copy made under a quiet element",
       [this] {
         RectTransform* corner = MakeChild({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50});
         // The copy is made from an inactive object, and the expected pivot shows that it is laid
         // out all the same.
         corner->gameObject()->SetActive(false);
         RectTransform* other = MakeRect("Other", canvas, {0, -500}, {200, 200});
         engine.StepFrames(2);
         return Instantiate(*corner->gameObject(), other->transform())->transform();
       },
       {590, 590}},
  };
  for (const Case& c : cases) {
    Transform* element = c.change();
    engine.StepFrames(2);
    EXPECT_EQ(element->Position().xy(), c.pivot) << c.name;
    // Clears everything under the canvas and builds a new panel, because one case removes the
    // panel's rectangle and MakeChild reads the member again in the next case.
    for (Transform* child : canvas->transform()->Children()) Destroy(child->gameObject());
    engine.StepFrames(1);
    panel = MakeRect("Panel", canvas, {0, 0}, {400, 200});
  }
}

TEST_F(RectLayoutTest, PointTestsFollowRotationAndScaleAndIgnoreCollapsedElements) {
  // Covers (400, 980) to (600, 1020): (590, 1000) is inside, (500, 1050) is above it.
  RectTransform* bar = MakeChild({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40});
  EXPECT_TRUE(bar->ContainsScreenPoint({590, 1000}));
  EXPECT_FALSE(bar->ContainsScreenPoint({500, 1050}));

  // Turned about its centre, the bar covers (480, 900) to (520, 1100), so both kinds of point swap
  // their result.
  bar->transform()->SetLocalEulerAngles({0, 0, 90});  // now tall and thin
  EXPECT_FALSE(bar->ContainsScreenPoint({590, 1000}));
  EXPECT_TRUE(bar->ContainsScreenPoint({500, 1090}));

  bar->transform()->SetLocalScale({0, 0, 1});  // hidden by scaling to zero, as banners are
  EXPECT_FALSE(bar->ContainsScreenPoint({500, 1000}));
}

TEST_F(RectLayoutTest, ScreenPointsPlaceElementsUnderAScaledCanvas) {
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  // 1000 / 500 and 2000 / 1000 are both 2, so the factor is the same whichever ratio the scaler
  // goes by.
  scaler->SetReferenceResolution({500, 1000});  // canvas scale 2
  ui.UpdateLayout();
  RectTransform* marker = MakeChild({1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});

  // The marker is anchored to the panel's bottom-right corner, so its anchored position has to be
  // worked out for the point. Checking again after a frame shows that the layout does not move it
  // away.
  ASSERT_TRUE(RectTransformUtility::PlaceAtScreenPoint(*marker, {123, 456}));
  EXPECT_EQ(marker->transform()->Position().xy(), Vector2(123, 456));
  engine.StepFrames(1);
  EXPECT_EQ(marker->transform()->Position().xy(), Vector2(123, 456));

  std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {700, 1100});
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(*local, Vector2(100, 50));  // 200 px right of and 100 px above the panel's pivot

  // A zero x scale flattens the panel to a line, so a screen point has no unique local point. Both
  // helpers report failure, the first with an empty optional and the second with false, and
  // callers must check for it.
  panel->transform()->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, kCenter));
  EXPECT_FALSE(RectTransformUtility::PlaceAtScreenPoint(*marker, kCenter));
}

TEST_F(UITest, RootCanvasesCoverTheScreenScaledToTheReferenceResolution) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({500, 1000});
  // 1 means the height ratio alone, which matters after the screen turns and the two ratios
  // differ.
  scaler->SetMatchWidthOrHeight(1.0f);
  auto* fill = CreateObject("Fill", canvas->transform())->AddComponent<RectTransform>();
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({0, 0});
  RectTransform* box = MakeRect("Box", canvas, {0, 0}, {100, 100});
  ui.UpdateLayout();

  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
  // In canvas units: the 1000 x 2000 screen divided by the factor 2, centred on the pivot.
  ExpectRect(canvas->GetComponent<RectTransform>()->Rect(), {-250, -500, 500, 1000});
  ExpectRect(fill->ScreenRect(), {0, 0, 1000, 2000});
  ExpectRect(box->ScreenRect(), {400, 900, 200, 200});

  // The width ratio would now be 4, but the height ratio 1000 / 1000 counts. The box shrinks to
  // 100 x 100 around the new centre (1000, 500). The rectangles are read without another
  // UpdateLayout() call.
  ui.SetScreenSize(2000, 1000);  // turned to landscape: height ratio 1
  ExpectRect(fill->ScreenRect(), {0, 0, 2000, 1000});
  ExpectRect(box->ScreenRect(), {950, 450, 100, 100});
}

TEST_F(UITest, ScaleFactorBlendsWidthAndHeightRatiosGeometrically) {
  auto* scaler = MakeCanvas("Canvas")->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1000, 1000});
  struct Row {
    float match;
    float expected;  // screen 1000 x 2000: width ratio 1, height ratio 2
  };
  // Halfway between ratios 1 and 2 the blend is the square root of 2, not the arithmetic mean 1.5.
  for (Row row : {Row{0.0f, 1.0f}, Row{1.0f, 2.0f}, Row{0.5f, 1.41421356f}}) {
    scaler->SetMatchWidthOrHeight(row.match);
    EXPECT_NEAR(scaler->ScaleFactorFor({1000, 2000}), row.expected, 1e-5f) << row.match;
  }
  // Created before the bad value is set, so the warning is caught whether it comes from the setter
  // or from the computation. A zero width yields the neutral factor 1 instead of a division by
  // zero.
  LogCapture log;
  scaler->SetReferenceResolution({0, 1000});
  EXPECT_FLOAT_EQ(scaler->ScaleFactorFor({1000, 2000}), 1.0f);
  EXPECT_TRUE(log.ContainsWarning("reference resolution must be positive"));
}

// Expand keeps the whole reference layout on screen at every shape; Shrink fills it.
TEST_F(UITest, ExpandAndShrinkTakeTheSmallerOrLargerRatio) {
  auto* scaler = MakeCanvas("Canvas")->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  struct Row {
    ScreenMatchMode mode;
    Vector2 screen;
    float expected;
  };
  // At 1280 x 720 the ratios are 1280 / 1080, about 1.185, and 720 / 1920 = 0.375; at 1080 x 2520
  // they are 1 and 1.3125. The smaller one switches between height and width across the two
  // screens, so a fixed choice of axis would fail.
  for (Row row : {Row{ScreenMatchMode::Expand, {1280, 720}, 0.375f},
                  Row{ScreenMatchMode::Expand, {1080, 2520}, 1.0f},
                  Row{ScreenMatchMode::Shrink, {1280, 720}, 1280.0f / 1080.0f},
                  Row{ScreenMatchMode::Shrink, {1080, 2520}, 1.3125f}}) {
    scaler->SetMatchMode(row.mode);
    EXPECT_FLOAT_EQ(scaler->ScaleFactorFor(row.screen), row.expected)
        << int(row.mode) << " at " << row.screen.x << " x " << row.screen.y;
  }
}

}  // namespace
