#pragma once

#include "platform/ui/button.h"
#include "ui/framework/popup_base.h"

// Asks whether to leave the game (the back button on the menu): the quit button ends the app
// as closing its window does (progress is saved on the way out); the close buttons stay.
class QuitPopup final : public PopupBase {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
    f.Field("_quitButton", &QuitPopup::_quitButton);
  }

 private:
  void OnQuitClicked();

  platform::Ref<platform::Button> _quitButton;
};
