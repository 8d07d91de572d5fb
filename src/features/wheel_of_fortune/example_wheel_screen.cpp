/*
 * Runs the wheel screen: a click starts a spin and locks the button, and the wheel's stop event
 * unlocks it and writes the result. Create builds the wheel and subscribes to its stops, while
 * clicks are listened to from Show until Hide. A wheel left without slices hides the button and
 * shows the closed text.
 */
#include "features/wheel_of_fortune/example_wheel_screen.h"

#include "localization/localization_manager.h"
#include "localization/localized_text.h"
#include "platform/scene/game_object.h"
#include "ui/framework/button_clicks.h"
#include "ui/widgets/reward_look.h"

using MonetizationFramework::Localization::FormatText;
using MonetizationFramework::Localization::LocalizationManager;
using MonetizationFramework::Localization::LocalizedText;

void ExampleWheelScreen::Create() {
  MonetizationBaseScreen::Create();
  if (auto* wheel = _wheel.Get()) {
    // A fixed start on slice 0; a negative index would draw the starting slice at random.
    wheel->Initialize(0);
    wheel->OnStopped.Add(this, &ExampleWheelScreen::OnWheelStopped);
  }
}

void ExampleWheelScreen::Show() {
  MonetizationBaseScreen::Show();
  ButtonClicks::Listen(_spinButton.Get(), this, &ExampleWheelScreen::OnSpinClicked);
  const bool usable = _wheel && !_wheel->WheelSlices.empty();
  if (_spinButton) _spinButton->gameObject()->SetActive(usable);
  LocalizedText::Show(_resultText.Get(), usable ? "" : _closedText);
  // Hide does not stop a spin, so one may still be running here; the button then stays locked
  // until the wheel stops.
  SetSpinAvailable(usable && !_wheel->IsSpinning());
}

void ExampleWheelScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  MonetizationBaseScreen::Hide(std::move(data));
  ButtonClicks::StopListening(_spinButton.Get(), this, &ExampleWheelScreen::OnSpinClicked);
}

void ExampleWheelScreen::OnSpinClicked() {
  // The -1 lets the wheel draw its own target. A refused spin leaves the button and the result
  // line as they were.
  if (!_wheel || !_wheel->StartSpin(-1)) return;
  SetSpinAvailable(false);
  if (_resultText) _resultText->SetText("");
}

void ExampleWheelScreen::OnWheelStopped(int index) {
  SetSpinAvailable(true);
  const auto& config = _wheel->WheelSlices[index]->Config();
  if (_resultText && config.reward) {
    std::string won = RewardLook::AmountOrText(*config.reward);
    // With the default formats untranslated, an amount of 50 becomes "50 COINS" here and "YOU WON
    // 50 COINS" in the result line.
    if (config.reward->RewardType() == "Main") {
      won = FormatText(LocalizationManager::I().GetString(_coinsFormat), {won});
    }
    LocalizedText::Show(_resultText.Get(), _resultFormat, {won});
  }
}

void ExampleWheelScreen::SetSpinAvailable(bool available) {
  if (_spinButton) _spinButton->SetInteractable(available);
  if (_spinButtonGroup) _spinButtonGroup->SetAlpha(available ? 1.0f : 0.5f);
}
