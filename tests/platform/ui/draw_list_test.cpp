/*
 * Checks the draw list built from the canvases: which graphics get a command, in what order, and
 * what each command carries. The tests build a small hierarchy, call BuildDrawList, and pick out
 * commands by object name with the two helpers below. Geometry is expected in screen pixels on a
 * 1000 x 2000 screen with its centre at (500, 1000), after canvas scale and local scale. The last
 * tests cover the screen size and safe area, and writing UI properties through animation bindings.
 */
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/log/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

std::vector<std::string> DrawnNames(const std::vector<UIDrawCommand>& list) {
  std::vector<std::string> names;
  for (const UIDrawCommand& c : list) names.push_back(c.source->gameObject()->Name());
  return names;
}

// Returns the first match, so names have to be unique within a test. The pointer leads into the
// list and is good only while that list is unchanged; null means the object was not drawn.
const UIDrawCommand* Find(const std::vector<UIDrawCommand>& list, const std::string& name) {
  for (const UIDrawCommand& c : list) {
    if (c.source->gameObject()->Name() == name) return &c;
  }
  return nullptr;
}

TEST_F(UITest, DrawOrderFollowsSortingOrderThenHierarchy) {
  // Made first but with the higher sorting order, so its image must come last.
  GameObject* top = MakeCanvas("Top", 5);
  GameObject* main = MakeCanvas("Main", 0);
  MakeImage("TopImage", top, {0, 0}, {10, 10});
  Image* back = MakeImage("Back", main, {0, 0}, {10, 10});
  MakeImage("BackChild", back->gameObject(), {0, 0}, {10, 10});
  MakeImage("Front", main, {0, 0}, {10, 10});
  // Sorted as a root canvas, its 100 would put it behind Top's 5.
  GameObject* screen = MakeCanvas("Screen", 100, true, main->transform());  // nested: in place
  MakeImage("ScreenImage", screen, {0, 0}, {10, 10});
  MakeImage("Off", main, {0, 0}, {10, 10})->gameObject()->SetActive(false);
  MakeImage("Disabled", main, {0, 0}, {10, 10})->SetEnabled(false);

  EXPECT_EQ(DrawnNames(ui.BuildDrawList()),
            (std::vector<std::string>{"Back", "BackChild", "Front", "ScreenImage", "TopImage"}));

  // Switching a canvas off drops its whole content, nested or not. Moving Back to the end takes
  // BackChild along with it.
  screen->GetComponent<Canvas>()->SetEnabled(false);
  top->GetComponent<Canvas>()->SetEnabled(false);
  back->transform()->SetAsLastSibling();
  EXPECT_EQ(DrawnNames(ui.BuildDrawList()),
            (std::vector<std::string>{"Front", "Back", "BackChild"}));
}

TEST_F(UITest, CanvasGroupAlphasMultiplyIntoTheColour) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* outer = MakeRect("Outer", canvas, {0, 0}, {100, 100})->gameObject();
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = MakeRect("Inner", outer, {0, 0}, {100, 100})->gameObject();
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* faded = MakeImage("Faded", inner, {0, 0}, {10, 10});
  faded->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
  MakeImage("Outside", canvas, {0, 0}, {10, 10});
  auto* ignored = MakeRect("Ignored", canvas, {0, 0}, {10, 10})->gameObject();
  ignored->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  // A disabled group must count as alpha 1; its 0 would otherwise remove the image from the list
  // altogether.
  ignored->GetComponent<CanvasGroup>()->SetEnabled(false);
  ignored->AddComponent<Image>();

  const std::vector<UIDrawCommand>& list = ui.BuildDrawList();
  ASSERT_NE(Find(list, "Faded"), nullptr);
  // Only alpha changes: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_EQ(Find(list, "Faded")->color, Color(1.0f, 0.5f, 0.25f, 0.2f));
  EXPECT_EQ(Find(list, "Outside")->color, Color::white());
  ASSERT_NE(Find(list, "Ignored"), nullptr);
  EXPECT_FLOAT_EQ(Find(list, "Ignored")->color.a, 1.0f);
}

TEST_F(UITest, FadedOutGraphicsAreNotDrawnButStillTakeThePointer) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* touchArea = MakeButton("TouchArea", canvas, {0, 0}, {1000, 2000}, &clicks);
  touchArea->Image()->SetColor(Color::clear());
  EXPECT_TRUE(ui.BuildDrawList().empty());
  // The button covers the whole screen, so even the corner hits it although nothing is drawn.
  Click({1, 1});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, CommandsCarryScreenGeometryWithScaleRotationAndMirroring) {
  GameObject* canvas = MakeCanvas("Canvas");
  // The 1000 x 2000 screen is twice the reference size in both directions.
  canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({500, 1000});  // scale 2
  ui.UpdateLayout();
  Image* icon = MakeImage("Icon", canvas, {50, 0}, {40, 20});  // pivot at (600, 1000)
  icon->transform()->SetLocalScale({1.5f, 1.5f, 1});           // mid-bounce

  UIDrawCommand command = ui.BuildDrawList().at(0);
  // The size is 40 * 2 * 1.5 = 120 by 20 * 2 * 1.5 = 60, set evenly around the pivot at (600,
  // 1000).
  ExpectRect(command.rect, {540, 970, 120, 60});
  EXPECT_EQ(command.pivot, Vector2(0.5f, 0.5f));
  EXPECT_NEAR(command.rotation, 0.0f, 1e-4f);

  icon->transform()->SetLocalEulerAngles({0, 0, 90});
  command = ui.BuildDrawList().at(0);
  // The rectangle stays as it was before the turn; the angle travels separately and applies about
  // the pivot.
  ExpectRect(command.rect, {540, 970, 120, 60});
  EXPECT_NEAR(command.rotation, 90.0f, 1e-3f);

  icon->transform()->SetLocalEulerAngles({0, 0, 0});
  icon->GetRectTransform()->SetPivot({0, 0});  // pivot stays at (600, 1000); rect moves
  icon->transform()->SetLocalScale({-1, 1, 1});
  command = ui.BuildDrawList().at(0);
  // Unmirrored, the rectangle would run from 600 to 680. Flipped about its pivot it covers 520 to
  // 600, so the width stays positive, the pivot becomes the right edge, and the uv runs from 1
  // back to 0.
  ExpectRect(command.rect, {520, 1000, 80, 40});
  EXPECT_EQ(command.pivot, Vector2(1, 0));
  ExpectRect(command.uv, {1, 0, -1, 1});
  // Mirroring must not be read as a half turn.
  EXPECT_NEAR(command.rotation, 0.0f, 1e-4f);
}

TEST_F(UITest, ImageAndTextCommandsCarryTheirContent) {
  GameObject* canvas = MakeCanvas("Canvas");
  canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({500, 1000});  // scale 2
  ui.UpdateLayout();
  Sprite coin;
  coin.width = 200;
  coin.height = 100;
  coin.shape = "Coin";
  Image* bar = MakeImage("Bar", canvas, {0, 0}, {100, 100});
  // The command carries this same address on, so the sprite has to outlive the list.
  bar->SetSprite(&coin);
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(ImageFillMethod::Radial360);
  bar->SetFillAmount(1.5f);  // clamped
  bar->SetFillOrigin(2);
  bar->SetPreserveAspect(true);
  Text* label = MakeRect("Label", canvas, {0, 0}, {100, 20})->gameObject()->AddComponent<Text>();
  label->SetText("Level 3");
  label->SetFontSize(30);
  label->SetAlignment(TextAnchor::MiddleCenter);

  const std::vector<UIDrawCommand>& list = ui.BuildDrawList();
  const UIDrawCommand& image = *Find(list, "Bar");
  EXPECT_EQ(image.kind, UIDrawKind::Image);
  EXPECT_EQ(image.sprite, &coin);
  EXPECT_EQ(image.imageType, ImageType::Filled);
  EXPECT_EQ(image.fillMethod, ImageFillMethod::Radial360);
  EXPECT_FLOAT_EQ(image.fillAmount, 1.0f);
  EXPECT_EQ(image.fillOrigin, 2);
  // The box spans 400 to 600 across and 900 to 1100 in y. At full width the sprite is 100 high,
  // from 950 to 1050.
  ExpectRect(image.rect, {400, 950, 200, 100});  // 200 x 200 box fitted to 2:1, centred
  const UIDrawCommand& text = *Find(list, "Label");
  EXPECT_EQ(text.kind, UIDrawKind::Text);
  EXPECT_EQ(text.text, "Level 3");
  // The font size takes the canvas scale too: 30 * 2.
  EXPECT_FLOAT_EQ(text.fontSize, 60.0f);
  EXPECT_EQ(text.alignment, TextAnchor::MiddleCenter);
}

TEST_F(UITest, ScreenSizeAndSafeAreaAreSettableAndChecked) {
  ExpectRect(ui.SafeArea(), {0, 0, 1000, 2000});
  ui.SetSafeArea({0, 0, 1000, 1900});
  ExpectRect(ui.SafeArea(), {0, 0, 1000, 1900});

  LogCapture log;
  // One side that is not positive rejects the whole call, and the old size stays.
  ui.SetScreenSize(0, 100);
  EXPECT_TRUE(log.ContainsWarning("Screen size must be positive"));
  EXPECT_EQ(ui.ScreenSize(), Vector2(1000, 2000));

  // Cut to the screen: x from -10 to 1990 becomes 0 to 1000, while y from 50 to 150 already fits.
  ui.SetSafeArea({-10, 50, 2000, 100});
  EXPECT_TRUE(log.ContainsWarning("reaches outside the screen"));
  ExpectRect(ui.SafeArea(), {0, 50, 1000, 100});
  // A negative width cannot be cut to fit, so the area set before is kept.
  ui.SetSafeArea({0, 0, -5, 10});
  EXPECT_TRUE(log.ContainsWarning("is not a rectangle"));
  ExpectRect(ui.SafeArea(), {0, 50, 1000, 100});

  // After a reset the safe area is the full screen again and follows the new size.
  ui.ResetSafeArea();
  ui.SetScreenSize(720, 1280);
  ExpectRect(ui.SafeArea(), {0, 0, 720, 1280});
}

TEST_F(UITest, AnimationClipsCanFadeCanvasGroupsAndFillImages) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* group = canvas->AddComponent<CanvasGroup>();
  Image* bar = MakeImage("Bar", canvas, {0, 0}, {10, 10});
  ASSERT_NE(AnimationBindings::Find("alpha"), nullptr);
  // Write reports whether the object had a component to take the value.
  EXPECT_TRUE(AnimationBindings::Write("alpha", *canvas, 0.25f));
  EXPECT_TRUE(AnimationBindings::Write("fillAmount", *bar->gameObject(), 0.5f));
  EXPECT_TRUE(AnimationBindings::Write("anchoredPosition.x", *bar->gameObject(), 30.0f));
  // The write does not climb to the group on the parent canvas, whose alpha stays 0.25.
  EXPECT_FALSE(AnimationBindings::Write("alpha", *bar->gameObject(), 0.0f));  // no group there
  EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
  EXPECT_EQ(bar->GetRectTransform()->AnchoredPosition(), Vector2(30, 0));
}

}  // namespace
