/*
 * Runs the rating example: the button is listened to from Show until Hide, and a click asks
 * RateManager to rate the app. The screen keeps no rated flag of its own; ShowState reads it from
 * the manager each time.
 */
#include "features/rate/rate_example_controller_ui.h"

#include "features/rate/rate_manager.h"
#include "localization/localized_text.h"
#include "ui/framework/button_clicks.h"

void RateExampleControllerUi::Show() {
  MonetizationBaseScreen::Show();
  ButtonClicks::Listen(_rateButton.Get(), this, &RateExampleControllerUi::OnRateClicked);
  ShowState();
}

void RateExampleControllerUi::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  MonetizationBaseScreen::Hide(std::move(data));
  ButtonClicks::StopListening(_rateButton.Get(), this, &RateExampleControllerUi::OnRateClicked);
}

void RateExampleControllerUi::OnRateClicked() {
  RateManager::Instance().TryRateApp(true);
  // Reads the state as soon as TryRateApp returns; a rating recorded later appears at the next
  // ShowState.
  ShowState();
}

void RateExampleControllerUi::ShowState() {
  MonetizationFramework::Localization::LocalizedText::Show(
      _stateText.Get(), RateManager::Instance().IsGameRated() ? _ratedKey : _notRatedKey);
}
