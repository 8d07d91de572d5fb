#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

using namespace platform;

// A Transform move made before the screen changes size is measured in the layout it was made
// in: the element keeps its offset from its anchor on the resized canvas.
TEST_F(UITest, APositionGivenBeforeAScreenResizeKeepsItsOffsetFromTheAnchor) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* corner = CreateObject("Corner", canvas->transform())->AddComponent<RectTransform>();
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({100, 50});
  corner->SetAnchoredPosition({-10, -10});
  engine.StepFrames(1);

  corner->transform()->SetPosition({600, 1050, 0});  // 400 left of, 950 below the top right
  ui.SetScreenSize(2000, 1000);
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-400, -950));
  EXPECT_EQ(corner->transform()->Position().xy(), Vector2(1600, 50));

  engine.StepFrames(1);  // later layouts on the same screen keep it there
  EXPECT_EQ(corner->transform()->Position().xy(), Vector2(1600, 50));
}
