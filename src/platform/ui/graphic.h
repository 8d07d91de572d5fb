#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_draw_command.h"

namespace platform {

class Canvas;
class RectTransform;

// Something drawn in a canvas over its object's rectangle: an image or a text. Graphics draw
// in hierarchy order (depth first, children after their parent, later siblings on top). The
// topmost graphic under the pointer with raycastTarget set receives the press (see UISystem).
class Graphic : public Component {
 public:
  platform::Color Color() const { return color_; }
  void SetColor(platform::Color color) { color_ = color; }
  // Shorthand for the colour's alpha.
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform* GetRectTransform() const;
  // The nearest canvas on this object or an ancestor, or nullptr.
  Canvas* GetCanvas() const;

  // Fills the kind-specific part of a command; the UI system has set rect, pivot, rotation
  // and colour (group alpha applied) already.
  virtual void FillDrawCommand(UIDrawCommand& command) const = 0;

  void Awake() override;

 protected:
  platform::Color color_ = platform::Color::white();
  bool raycastTarget_ = true;
};

}  // namespace platform
