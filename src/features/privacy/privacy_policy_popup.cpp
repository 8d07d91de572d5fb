/*
 * Fills the consent popup and lets it be accepted only while the toggle is on. Initialize takes
 * the callback and the texts from the show data, Show resets the toggle and the button and
 * subscribes to both, and a valid click runs the callback before the popup closes.
 */
#include "features/privacy/privacy_policy_popup.h"

#include "localization/localized_text.h"
#include "platform/log/log.h"
#include "ui/framework/button_clicks.h"

void PrivacyPolicyPopup::Initialize(std::shared_ptr<ScreenBaseShowInfo> data) {
  PopupBase::Initialize(data);
  auto* info = dynamic_cast<PrivacyPolicyPopupInfo*>(data.get());
  // Show data of another type leaves the labels and acceptCallback as they were.
  if (!info) return;
  acceptCallback = info->AcceptCallback;
  if (info->Texts.size() < policyTexts.size()) {
    platform::Log::Warning(ScreenName() + ": " + std::to_string(info->Texts.size()) +
                           " policy texts for " + std::to_string(policyTexts.size()) +
                           " labels; the others stay empty");
  }
  // Runs over the labels, so surplus texts are ignored; with 2 texts and 3 labels, the label at
  // index 2 is emptied.
  for (size_t i = 0; i < policyTexts.size(); ++i) {
    if (!policyTexts[i]) continue;
    if (i < info->Texts.size()) {
      MonetizationFramework::Localization::LocalizedText::Show(policyTexts[i].Get(),
                                                               info->Texts[i]);
    } else {
      policyTexts[i]->SetText("");
    }
  }
}

void PrivacyPolicyPopup::Show() {
  PopupBase::Show();
  if (acceptToggle) {
    acceptToggle->SetIsOnWithoutNotify(false);
    // Removed before it is added, so that a repeated Show does not subscribe the handler twice.
    acceptToggle->onValueChanged.Remove(this, &PrivacyPolicyPopup::OnToggleChanged);
    acceptToggle->onValueChanged.Add(this, &PrivacyPolicyPopup::OnToggleChanged);
  }
  ButtonClicks::Listen(acceptButton.Get(), this, &PrivacyPolicyPopup::OnAcceptClicked);
  // The toggle was reset without notifying, so the button has to be switched off here explicitly.
  SwitchAcceptButtonAvailability(false);
}

void PrivacyPolicyPopup::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  PopupBase::Hide(std::move(data));
  ButtonClicks::StopListening(acceptButton.Get(), this, &PrivacyPolicyPopup::OnAcceptClicked);
  if (acceptToggle) acceptToggle->onValueChanged.Remove(this, &PrivacyPolicyPopup::OnToggleChanged);
}

void PrivacyPolicyPopup::SwitchAcceptButtonAvailability(bool isAvailable) {
  if (acceptButton) acceptButton->SetInteractable(isAvailable);
  if (acceptButtonGroup) acceptButtonGroup->SetAlpha(isAvailable ? 1.0f : 0.5f);
}

void PrivacyPolicyPopup::OnAcceptClicked() {
  // A click that reached a disabled button (or a second one) accepts nothing.
  if (!acceptToggle || !acceptToggle->IsOn()) return;
  std::function<void()> callback = std::move(acceptCallback);
  // A moved-from std::function has an unspecified state; emptying it makes sure consent is
  // reported once for each Initialize.
  acceptCallback = nullptr;
  if (callback) callback();
  ClosePopup();
}
