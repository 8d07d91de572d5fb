#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/monetization_base_screen.h"

// The framework's privacy screen: one button runs the consent check (once the player may go
// on, it returns to the hub), another removes every saved datum; a line says whether the policy
// was accepted.
class ExamplePrivacyPolicyUI : public MonetizationBaseScreen {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    MonetizationBaseScreen::Reflect(f);
    f.Field("_checkButton", &ExamplePrivacyPolicyUI::_checkButton)
        .Field("_removeDataButton", &ExamplePrivacyPolicyUI::_removeDataButton)
        .Field("_stateText", &ExamplePrivacyPolicyUI::_stateText)
        .Field("_acceptedKey", &ExamplePrivacyPolicyUI::_acceptedKey)
        .Field("_notAcceptedKey", &ExamplePrivacyPolicyUI::_notAcceptedKey);
  }

 private:
  void OnCheckClicked();
  void OnRemoveDataClicked();
  void OnAccepted();
  void StopWaiting();
  void ShowState();

  platform::Ref<platform::Button> _checkButton;
  platform::Ref<platform::Button> _removeDataButton;
  platform::Ref<platform::Text> _stateText;
  std::string _acceptedKey = "POLICY ACCEPTED";
  std::string _notAcceptedKey = "POLICY NOT ACCEPTED";
  bool _waiting = false;
};
