#include "ui/framework/monetization_hub_button.h"

#include "localization/localized_text.h"
#include "platform/scene/game_object.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/monetization_controller.h"

void MonetizationHubButton::Setup(const MonetizationHubEntry& entry) {
  _screenName = entry.ScreenName;
  if (platform::Text* label = _label.Get()) {
    // The entry's label is the localization key of a localized button label.
    using MonetizationFramework::Localization::LocalizedText;
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) {
      localized->SetKey(entry.Label);
    } else {
      label->SetText(entry.Label);
    }
  }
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
