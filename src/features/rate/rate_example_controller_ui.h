#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/monetization_base_screen.h"

// The framework's rate screen: its button always opens the store page; the line above it says
// whether the game was rated.
class RateExampleControllerUi : public MonetizationBaseScreen {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  template <class F>
  static void Reflect(F& f) {
    MonetizationBaseScreen::Reflect(f);
    f.Field("_rateButton", &RateExampleControllerUi::_rateButton)
        .Field("_stateText", &RateExampleControllerUi::_stateText)
        .Field("_notRatedKey", &RateExampleControllerUi::_notRatedKey)
        .Field("_ratedKey", &RateExampleControllerUi::_ratedKey);
  }

 private:
  void OnRateClicked();
  void ShowState();

  platform::Ref<platform::Button> _rateButton;
  platform::Ref<platform::Text> _stateText;
  std::string _notRatedKey = "ENJOYING THE GAME?";
  std::string _ratedKey = "THANKS FOR RATING!";
};
