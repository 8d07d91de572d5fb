#pragma once

#include "platform/ui/button.h"
#include "ui/framework/screen_base.h"

// The screen shown whenever a level has been made: its start button starts the run, its
// settings button opens the settings popup and its monetization button the framework's hub.
class MenuScreen : public ScreenBase {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  template <class F>
  static void Reflect(F& f) {
    ScreenBase::Reflect(f);
    f.Field("_startButton", &MenuScreen::_startButton)
        .Field("_settingsButton", &MenuScreen::_settingsButton)
        .Field("_monetizationButton", &MenuScreen::_monetizationButton);
  }

 private:
  void OnStartClicked();
  void OnSettingsClicked();
  void OnMonetizationClicked();

  platform::Ref<platform::Button> _startButton;
  platform::Ref<platform::Button> _settingsButton;
  // Opens the framework's hub of rewards and features.
  platform::Ref<platform::Button> _monetizationButton;
};
