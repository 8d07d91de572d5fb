#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class Graphic;
class Image;

// Base of the controls the player clicks (buttons, toggles): an interactable flag combined
// with the canvas groups above, and the graphic that shows the control.
class Selectable : public Component, public IPointerHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // True when the control would react to a click now: interactable, active and enabled, and
  // no enclosing canvas group forbids interaction.
  bool IsInteractable() const;

  // The graphic that shows the control: the one set, else the first graphic on its object.
  Graphic* TargetGraphic() const;
  // The target graphic when it is an image.
  platform::Image* Image() const;

 protected:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
};

}  // namespace platform
