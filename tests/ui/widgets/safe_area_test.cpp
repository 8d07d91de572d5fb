/*
 * Checks how rectangles are moved inside the screen's safe area by changing their anchors, which
 * are fractions of the screen. One test runs a table of cases through a controller that fits its
 * rectangle when it is created; the other calls the shared manager directly. Each case gives the
 * anchors before and after fitting.
 */
#include <gtest/gtest.h>

#include "ui/widgets/safe_area_controller.h"
#include "ui/widgets/safe_area_manager.h"
#include "widgets_fixture.h"

using namespace platform;

namespace {

// One row of the table; `name` becomes the object's name and is printed when a check fails.
struct FitCase {
  const char* name;
  Rect safeArea;
  SafeAreaType type;
  Vector2 anchorMin, anchorMax;      // before fitting
  Vector2 expectedMin, expectedMax;  // after fitting
};

// A 400 x 900 screen. A cut-out of 100 px at the top (safe area y 0, height 800) insets both
// the top and the bottom; a 40 px one on the left insets both sides.
const FitCase kCases[] = {
    {"no cut-out", {0, 0, 400, 900}, SafeAreaType::Default, {0, 0}, {1, 1}, {0, 0}, {1, 1}},
    {"no cut-out, anchors inside",
     {0, 0, 400, 900},
     SafeAreaType::Default,
     {0.2f, 0.3f},
     {0.5f, 0.5f},
     {0.2f, 0.3f},
     {0.5f, 0.5f}},
    {"top cut-out",
     {0, 0, 400, 800},
     SafeAreaType::Default,
     {0, 0},
     {1, 1},
     {0, 100.f / 900},
     {1, 800.f / 900}},
    {"top cut-out, None fits like Default",
     {0, 0, 400, 800},
     SafeAreaType::None,
     {0, 0},
     {1, 1},
     {0, 100.f / 900},
     {1, 800.f / 900}},
    {"anchors already inside stay",
     {0, 0, 400, 800},
     SafeAreaType::Default,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f}},
    {"both cut-outs, Horizontal keeps the side insets",
     {40, 0, 360, 800},
     SafeAreaType::Horizontal,
     {0, 0},
     {1, 1},
     {0.1f, 0},
     {0.9f, 1}},
    {"both cut-outs, Vertical keeps the top and bottom insets",
     {40, 0, 360, 800},
     SafeAreaType::Vertical,
     {0, 0},
     {1, 1},
     {0, 100.f / 900},
     {1, 800.f / 900}},
};

class SafeAreaTest : public WidgetsTest {};

// Anchors are float fractions such as 100 / 900, so they are compared with a tolerance, and the
// name tells which row failed.
void ExpectNear(Vector2 actual, Vector2 expected, const char* name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << name;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << name;
}

}  // namespace

TEST_F(SafeAreaTest, ControllerFitsItsRectangleAtCreation) {
  ui.SetScreenSize(400, 900);
  for (const FitCase& c : kCases) {
    // The safe area and the anchors must be set before the controller is added, because the fit
    // happens as it wakes. For the top cut-out 900 - 800 = 100 px are missing, so y runs from 100
    // / 900 to 800 / 900. The 40 px side cut-out gives 40 / 400 = 0.1 and 0.9.
    ui.SetSafeArea(c.safeArea);
    GameObject* object = CreateObject(c.name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    AddConfigured<SafeAreaController>(object, {{"safeAreaType", static_cast<int>(c.type)}});
    ExpectNear(rect->AnchorMin(), c.expectedMin, c.name);
    ExpectNear(rect->AnchorMax(), c.expectedMax, c.name);
  }
}

TEST_F(SafeAreaTest, ManagerKeepsTheScreenSizeItWasMadeWithAndRereadsTheSafeArea) {
  ui.SetScreenSize(400, 900);
  // Fetched while the screen is 400 x 900; the size change on the next line must not reach it.
  SafeAreaManager& manager = SafeAreaManager::Instance();
  ui.SetScreenSize(800, 1800);
  ui.SetSafeArea({0, 0, 400, 800});  // read against the 400 x 900 screen of the manager
  auto* rect = CreateObject("Panel")->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  manager.HandleArea(*rect, SafeAreaType::Default);
  EXPECT_EQ(manager.SafeArea(), Rect(0, 0, 400, 800));
  // Measured against 800 x 1800, the missing height would be 1000 px and the lower anchor about
  // 0.56 instead of 0.11.
  ExpectNear(rect->AnchorMin(), {0, 100.f / 900}, "min");
  ExpectNear(rect->AnchorMax(), {1, 800.f / 900}, "max");
}
