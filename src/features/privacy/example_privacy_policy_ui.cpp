/*
 * Drives a screen that shows whether the privacy policy is accepted, asks for acceptance and can
 * remove the stored data. A check click subscribes to the manager's OnAccepted, and acceptance
 * then leads to the hub screen. The _waiting flag records that subscription.
 */
#include "features/privacy/example_privacy_policy_ui.h"

#include "features/privacy/privacy_policy_manager.h"
#include "localization/localized_text.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/screens_manager.h"

void ExamplePrivacyPolicyUI::Show() {
  MonetizationBaseScreen::Show();
  ButtonClicks::Listen(_checkButton.Get(), this, &ExamplePrivacyPolicyUI::OnCheckClicked);
  ButtonClicks::Listen(_removeDataButton.Get(), this, &ExamplePrivacyPolicyUI::OnRemoveDataClicked);
  ShowState();
}

void ExamplePrivacyPolicyUI::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  MonetizationBaseScreen::Hide(std::move(data));
  ButtonClicks::StopListening(_checkButton.Get(), this, &ExamplePrivacyPolicyUI::OnCheckClicked);
  ButtonClicks::StopListening(_removeDataButton.Get(), this,
                              &ExamplePrivacyPolicyUI::OnRemoveDataClicked);
}

void ExamplePrivacyPolicyUI::OnDestroy() {
  // Hide leaves the subscription in place, so it has to end here if no acceptance came.
  StopWaiting();
}

void ExamplePrivacyPolicyUI::OnCheckClicked() {
  // Further clicks while waiting ask again without adding a second handler.
  if (!_waiting) {
    _waiting = true;
    PrivacyPolicyManager::Instance().OnAccepted.Add(this, &ExamplePrivacyPolicyUI::OnAccepted);
  }
  PrivacyPolicyManager::Instance().CheckPrivacyPolicy<PrivacyPolicyPopup>();
}

void ExamplePrivacyPolicyUI::OnRemoveDataClicked() {
  PrivacyPolicyManager::Instance().RemoveData();
  ShowState();
}

void ExamplePrivacyPolicyUI::OnAccepted() {
  // Unsubscribing first means a later acceptance does not open the hub again unless the check is
  // clicked anew.
  StopWaiting();
  ScreensManager::Instance().ShowScreen(kHubScreenName, nullptr);
}

void ExamplePrivacyPolicyUI::StopWaiting() {
  if (!_waiting) return;
  _waiting = false;
  // The manager may already be gone at teardown, so a missing one is accepted.
  if (PrivacyPolicyManager* manager = PrivacyPolicyManager::Existing()) {
    manager->OnAccepted.Remove(this, &ExamplePrivacyPolicyUI::OnAccepted);
  }
}

void ExamplePrivacyPolicyUI::ShowState() {
  MonetizationFramework::Localization::LocalizedText::Show(
      _stateText.Get(),
      PrivacyPolicyManager::Instance().IsAccepted() ? _acceptedKey : _notAcceptedKey);
}
