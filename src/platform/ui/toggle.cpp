#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  checkGraphic_ = graphic;
  ShowState();
}

void Toggle::Awake() {
  ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
  if (Graphic* check = checkGraphic_.Get()) check->SetEnabled(isOn_);
}

}  // namespace platform
