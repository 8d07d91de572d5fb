/*
 * Takes a UI screen from JSON on disk to a working instance: it writes a sprite and a prefab,
 * loads the prefab as a prototype, instantiates it, clicks it and inspects the draw list. The
 * fixture points the static Resources store at a folder of its own and points it back afterwards,
 * since that store outlives each test. Assets must be written before they are loaded, and the
 * click and the drawing use the instantiated copy, not the prototype.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/log/log.h"
#include "platform/ui/register_ui_types.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// Designer data in a fresh assets folder, with the UI types registered.
class UITemplateTest : public UITest {
 protected:
  UITemplateTest() {
    RegisterUITypes(TypeRegistry::Global());
    // Naming the folder after the running test keeps tests apart, and removing it first discards
    // files left by an earlier run.
    root_ = std::filesystem::path(SKATE_BINARY_DIR) / "ui_template_tests" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root_);
    Resources::Clear();
    Resources::SetRoot(root_);
  }
  // Resources is static, so without this later tests in the same process would go on loading from
  // this test's folder.
  ~UITemplateTest() override {
    Resources::Clear();
    Resources::SetRoot(SKATE_ASSETS_DIR);
  }
  // Takes the path without its extension, in the form that LoadTemplate and the "asset" references
  // use. Folders are created first because an ofstream does not create them.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // A member, so it is already capturing when the constructor body registers the types. The check
  // for an empty log therefore covers registration as well as loading.
  LogCapture log;

 private:
  std::filesystem::path root_;
};

TEST_F(UITemplateTest, AScreenTemplateLoadsLaysOutAndTakesClicks) {
  Write("Sprites/Bar", R"({"type": "Sprite", "fields": {"width": 64, "height": 16,
                          "shape": "RoundedRect", "borderLeft": 8}})");
  Write("Prefabs/Screen", R"({
    "name": "Screen",
    "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}},
                   {"type": "CanvasScaler", "fields": {"referenceResolution": [500, 1000]}},
                   {"type": "GraphicRaycaster", "fields": {}}],
    "children": [
      {"name": "Progress", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                            "pivot": [0.5, 1], "anchoredPosition": [0, -10],
                                            "sizeDelta": [-20, 30]}},
        {"type": "Image", "fields": {"sprite": {"asset": "Sprites/Bar"}, "type": "Filled",
                                    "fillMethod": "Horizontal", "fillAmount": 0.25,
                                    "color": [1, 0, 0, 1], "raycastTarget": false}}]},
      {"name": "Start", "id": 2, "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
        {"type": "Image", "id": 3, "fields": {}},
        {"type": "Button", "fields": {"targetGraphic": {"ref": 3}}}],
       "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "sizeDelta": [0, 0]}},
        {"type": "Text", "fields": {"text": "Play", "fontSize": 40,
                                   "alignment": "MiddleCenter", "raycastTarget": false}}]}]}
    ]})");
  const GameObject* prototype = Resources::LoadTemplate("Prefabs/Screen");
  ASSERT_NE(prototype, nullptr);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty log.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;

  GameObject* screen = Instantiate(*prototype);
  auto* start = screen->transform()->Find("Start")->gameObject()->GetComponent<Button>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->Image(), start->gameObject()->GetComponent<Image>());  // the copy's image
  int clicks = 0;
  start->onClick.Add([&] { ++clicks; });
  // At scale 2 the 200 x 80 button covers (300, 920) to (700, 1080), which includes the centre.
  // The label on top is no raycast target, so the button's own image is what gets hit.
  Click(kCenter);
  EXPECT_EQ(clicks, 1);

  // Canvas scale 2: the bar spans the width less 20 units a side, 10 units below the top.
  const std::vector<UIDrawCommand>& list = ui.BuildDrawList();
  // One command each for the bar, the button's image and the label; the canvas object adds none.
  // Siblings come in template order and a parent comes before its child, which the indices below
  // rely on.
  ASSERT_EQ(list.size(), 3u);
  const UIDrawCommand& bar = list[0];
  // Width is 1000 - 2 * 20 = 960 and height 30 * 2 = 60. The top edge is at 2000 - 20 = 1980, so
  // the bottom is at 1920. The rectangle is the full bar: the fill amount travels separately and
  // does not shorten it.
  ExpectRect(bar.rect, {20, 1920, 960, 60});
  EXPECT_EQ(bar.imageType, ImageType::Filled);
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
  EXPECT_EQ(bar.color, Color::red());
  ASSERT_NE(bar.sprite, nullptr);
  EXPECT_EQ(bar.sprite->shape, "RoundedRect");
  EXPECT_FLOAT_EQ(bar.sprite->borderLeft, 8.0f);
  ExpectRect(list[1].rect, {300, 920, 400, 160});
  EXPECT_EQ(list[2].text, "Play");
  EXPECT_EQ(list[2].alignment, TextAnchor::MiddleCenter);
  // Equals the button's rectangle, because the label's anchors stretch over its parent with a zero
  // size delta.
  ExpectRect(list[2].rect, {300, 920, 400, 160});
}

}  // namespace
