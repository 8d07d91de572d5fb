/*
 * Checks that a scaler keeps one side of an image and derives the other from the sprite's
 * proportions. MakeImage builds a picture whose shape differs from its sprite, so a missing refit
 * shows up in the numbers.
 */
#include "ui/widgets/image_scaler.h"

#include <gtest/gtest.h>

#include "platform/ui/sprite.h"
#include "widgets_fixture.h"

using namespace platform;

namespace {

class ImageScalerTest : public WidgetsTest {
 protected:
  ImageScalerTest() {
    sprite.width = 200;
    sprite.height = 100;
  }
  // A 400 x 50 image of the 200 x 100 sprite, with a scaler keeping the given side.
  RectTransform* MakeImage(const char* scaleType) {
    GameObject* object = CreateObject("Picture", MakeCanvas()->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta({400, 50});
    // The sprite and the size are in place before the scaler is added, so its first fit already
    // has both.
    object->AddComponent<Image>()->SetSprite(&sprite);
    scaler = AddConfigured<ImageScaler>(object, {{"scaleType", scaleType}});
    return rect;
  }

  Sprite sprite;
  ImageScaler* scaler = nullptr;
};

}  // namespace

TEST_F(ImageScalerTest, WidthKeepsTheWidthAndTheHeightFollowsTheSprite) {
  RectTransform* rect = MakeImage("Width");
  // The sprite is 200 x 100, so a kept width of 400 gives a height of 400 * 100 / 200 = 200.
  EXPECT_EQ(rect->Rect().width, 400.0f);
  EXPECT_EQ(rect->Rect().height, 200.0f);

  rect->SetSizeDelta({100, 200});  // a size change refits at once
  EXPECT_EQ(rect->Rect().width, 100.0f);
  EXPECT_EQ(rect->Rect().height, 50.0f);
}

TEST_F(ImageScalerTest, HeightKeepsTheHeightAndTheWidthFollowsTheSprite) {
  RectTransform* rect = MakeImage("Height");
  EXPECT_EQ(rect->Rect().height, 50.0f);
  EXPECT_EQ(rect->Rect().width, 100.0f);

  // The sprite is changed in place and the image still points to it, so the test asks for the
  // refit: 50 * 300 / 100 = 150.
  sprite.width = 300;
  scaler->RefreshImage();
  EXPECT_EQ(rect->Rect().width, 150.0f);
}

TEST_F(ImageScalerTest, ImageWithoutSpriteKeepsItsSize) {
  RectTransform* rect = MakeImage("Width");
  rect->gameObject()->GetComponent<Image>()->SetSprite(nullptr);
  rect->SetSizeDelta({300, 30});
  // With the sprite, a width of 300 would have forced the height to 150.
  EXPECT_EQ(rect->Rect().height, 30.0f);
}
