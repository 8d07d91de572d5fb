#pragma once

#include <functional>
#include <string>

#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {

// The screens the simulated ad network draws in the game's window, built from UI objects on
// canvases above every other canvas and kept across scene loads.
//
// A full-screen page: a dark panel that takes every touch, a title, a body text and a close
// button in the top-right corner. A banner: a coloured strip across the top or the bottom of
// the screen with a label.
class SimulatedAdOverlay {
 public:
  static constexpr int kSortingOrder = 32000;

  SimulatedAdOverlay() = default;
  // Builds and shows a full-screen page; `onClose` is heard when its close button is clicked.
  static SimulatedAdOverlay OpenPage(const std::string& name, const std::string& title,
                                     std::function<void()> onClose, int sortingOffset = 0);
  // Builds a banner strip, hidden until Show.
  static SimulatedAdOverlay MakeBanner(const std::string& name, bool atTop, Color background);

  bool IsOpen() const { return root_.Get() != nullptr; }
  void SetBody(const std::string& text);
  void SetBackground(Color color);
  void SetVisible(bool visible);
  // Destroys the objects (at the end of the frame).
  void Close();

  GameObject* Root() const { return root_.Get(); }
  Text* Body() const { return body_.Get(); }
  Button* CloseButton() const { return closeButton_.Get(); }

 private:
  Ref<GameObject> root_;
  Ref<Text> body_;
  Ref<Button> closeButton_;
  Ref<Image> background_;
};

}  // namespace platform
