#include "platform/ui/selectable.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace platform {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && !IsDestroying() &&
         CanvasGroupState::Of(*gameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* graphic = targetGraphic_.Get()) return graphic;
  return gameObject()->GetComponent<Graphic>();
}

Image* Selectable::Image() const {
  return dynamic_cast<platform::Image*>(TargetGraphic());
}

}  // namespace platform
