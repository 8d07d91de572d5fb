#pragma once

#include "platform/events/event.h"
#include "platform/ui/selectable.h"

namespace platform {

class Graphic;

// An on/off control: a click while interactable flips isOn and fires onValueChanged with the
// new value. The optional check graphic is enabled exactly while the toggle is on.
class Toggle final : public Selectable {
 public:
  bool IsOn() const { return isOn_; }
  // Fires onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetCheckGraphic(Graphic* graphic);

  Event<bool> onValueChanged;

  void Awake() override;
  void OnPointerClick(const PointerEventData& data) override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("isOn", &Toggle::isOn_)
        .Field("interactable", &Toggle::interactable_)
        .Field("targetGraphic", &Toggle::targetGraphic_)
        .Field("checkGraphic", &Toggle::checkGraphic_);
  }

 private:
  void ShowState();

  bool isOn_ = false;
  Ref<Graphic> checkGraphic_;
};

}  // namespace platform
