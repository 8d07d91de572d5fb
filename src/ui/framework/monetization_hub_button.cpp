#include "ui/framework/monetization_hub_button.h"

#include "ui/framework/button_clicks.h"
#include "ui/framework/monetization_controller.h"

void MonetizationHubButton::Setup(const MonetizationHubEntry& entry) {
  _screenName = entry.ScreenName;
  if (_label) _label->SetText(entry.Label);
  if (_background) _background->SetColor(entry.ButtonColor);
}

void MonetizationHubButton::OnEnable() {
  ButtonClicks::Listen(_button.Get(), this, &MonetizationHubButton::OnClicked);
}

void MonetizationHubButton::OnDisable() {
  ButtonClicks::StopListening(_button.Get(), this, &MonetizationHubButton::OnClicked);
}

void MonetizationHubButton::OnClicked() {
  MonetizationController::Instance().OpenScreen(_screenName);
}
