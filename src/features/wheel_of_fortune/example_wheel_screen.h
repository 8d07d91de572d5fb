#pragma once

#include <string>

#include "features/wheel_of_fortune/game_wheel.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "ui/framework/monetization_base_screen.h"

// The framework's wheel screen: SPIN turns the game wheel to a drawn slice, which pays its
// reward; the result line says what was won. A wheel whose data is unusable stays closed (no
// spin button, the status says so).
class ExampleWheelScreen : public MonetizationBaseScreen {
 public:
  void Create() override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  MonetizationFramework::WheelOfFortune::GameWheel* Wheel() const { return _wheel.Get(); }

  template <class F>
  static void Reflect(F& f) {
    MonetizationBaseScreen::Reflect(f);
    f.Field("_wheel", &ExampleWheelScreen::_wheel)
        .Field("_spinButton", &ExampleWheelScreen::_spinButton)
        .Field("_spinButtonGroup", &ExampleWheelScreen::_spinButtonGroup)
        .Field("_resultText", &ExampleWheelScreen::_resultText)
        .Field("_resultFormat", &ExampleWheelScreen::_resultFormat)
        .Field("_closedText", &ExampleWheelScreen::_closedText)
        .Field("_coinsFormat", &ExampleWheelScreen::_coinsFormat);
  }

 private:
  void OnSpinClicked();
  void OnWheelStopped(int index);
  void SetSpinAvailable(bool available);

  platform::Ref<MonetizationFramework::WheelOfFortune::GameWheel> _wheel;
  platform::Ref<platform::Button> _spinButton;
  platform::Ref<platform::CanvasGroup> _spinButtonGroup;
  platform::Ref<platform::Text> _resultText;
  std::string _resultFormat = "YOU WON {0}";
  std::string _closedText = "THE WHEEL IS CLOSED";
  // What a coin prize reads as inside the result line.
  std::string _coinsFormat = "{0} COINS";
};
