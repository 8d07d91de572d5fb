#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

// An engine on the manual clock with its UI on a 1000 x 2000 screen.
class UITest : public ::testing::Test {
 protected:
  UITest() { ui.SetScreenSize(1000, 2000); }

  // A root canvas covering the screen, with a ray caster unless told otherwise.
  platform::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                   bool raycaster = true, platform::Transform* parent = nullptr) {
    platform::GameObject* object = platform::CreateObject(name, parent);
    object->AddComponent<platform::Canvas>()->SetSortingOrder(sortingOrder);
    if (raycaster) object->AddComponent<platform::GraphicRaycaster>();
    return object;
  }

  // An element with a point anchor at the parent's centre: its rectangle is `size` centred
  // on `center` (relative to the parent's centre).
  platform::RectTransform* MakeRect(const std::string& name, platform::GameObject* parent,
                                    platform::Vector2 center, platform::Vector2 size) {
    platform::GameObject* object = platform::CreateObject(name, parent->transform());
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return rect;
  }

  platform::Image* MakeImage(const std::string& name, platform::GameObject* parent,
                             platform::Vector2 center, platform::Vector2 size) {
    return MakeRect(name, parent, center, size)->gameObject()->AddComponent<platform::Image>();
  }

  platform::Button* MakeButton(const std::string& name, platform::GameObject* parent,
                               platform::Vector2 center, platform::Vector2 size,
                               int* clicks = nullptr) {
    platform::Image* image = MakeImage(name, parent, center, size);
    auto* button = image->gameObject()->AddComponent<platform::Button>();
    if (clicks) button->onClick.Add([clicks] { ++*clicks; });
    return button;
  }

  // A press and release at the same screen point, handled in the next frame.
  void Click(platform::Vector2 at) { Press(at, at); }
  void Press(platform::Vector2 down, platform::Vector2 up) {
    ui.InjectPointerDown(down);
    ui.InjectPointerUp(up);
    engine.StepFrames(1);
  }

  platform::Engine engine;
  platform::UISystem& ui = engine.GetSystem<platform::UISystem>();
};

// Screen centre of the fixture's screen.
inline constexpr platform::Vector2 kCenter{500.0f, 1000.0f};

inline void ExpectRect(const platform::Rect& actual, const platform::Rect& expected,
                       float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.width, expected.width, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.height, expected.height, tolerance) << actual << " vs " << expected;
}
