#pragma once

#include "ui/framework/popup_base.h"

// The framework's idle income page, opened from the hub: the idle cards (an IdleUi) above a
// close button. The income offer itself comes with the menu.
class IdleMainExampleUi : public PopupBase {
 public:
  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
  }
};
