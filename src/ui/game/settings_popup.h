#pragma once

#include "ui/framework/popup_base.h"

// The menu's settings: the sound and music switches (a SoundSwitchesUiElement) and a close
// button.
class SettingsPopup final : public PopupBase {
 public:
  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
  }
};
