#pragma once

#include "platform/ui/button.h"
#include "ui/framework/popup_base.h"

// The popup of the game screen's pause button: while it is up game time stands still (a
// running time-scale blend is completed first, so it cannot overwrite the pause). Its close
// buttons resume the run at the time scale it had; the menu button leaves the run and makes
// the level again, which brings back the menu.
class PausePopup final : public PopupBase {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
    f.Field("_menuButton", &PausePopup::_menuButton);
  }

 private:
  void OnMenuClicked();

  platform::Ref<platform::Button> _menuButton;
  float _resumeTimeScale = 1.0f;
  bool _holdsTime = false;
};
