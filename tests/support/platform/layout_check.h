#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace platform {
class Transform;
}

// Checks a laid-out screen from its rectangles: every element it is given lies inside the
// screen and no two of them overlap. Elements are UI objects found by path below a root (as
// Transform::Find takes it), measured by their RectTransform's bounds on screen after the UI's
// layout, or any named area (a character's projected bounds, another screen's element).
//
//   EXPECT_TRUE(LayoutCheck(ui.ScreenSize())
//                   .Elements(*menu->transform(), {"SafeArea/Title", "SafeArea/StartButton"})
//                   .Area("rider", riderRect)
//                   .Holds());
//
// The texts of an element and of everything shown below it must also fit as drawn: wrapped lines
// that run out of the rectangle, or a line wider than it, would spill over its neighbours. A path
// that finds nothing, or an object that is not shown (inactive in the hierarchy), fails the check
// by name, so a renamed element cannot pass unseen.
class LayoutCheck {
 public:
  explicit LayoutCheck(platform::Vector2 screenSize) : screen_(screenSize) {}

  LayoutCheck& Element(platform::Transform& root, const std::string& path);
  LayoutCheck& Elements(platform::Transform& root, const std::vector<std::string>& paths);
  LayoutCheck& Area(const std::string& name, platform::Rect rect);

  // Inside the screen (a pixel of slack for rounding) and no overlap of more than a pixel.
  ::testing::AssertionResult Holds() const;

 private:
  void CheckTexts(platform::Transform& node, const std::string& name);

  struct Placed {
    std::string name;
    platform::Rect rect;
  };

  platform::Vector2 screen_;
  std::vector<Placed> placed_;
  std::vector<std::string> problems_;
};
