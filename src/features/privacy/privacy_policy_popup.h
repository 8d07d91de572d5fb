#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_base_show_info.h"

// What the consent popup shows and what accepting does.
struct PrivacyPolicyPopupInfo : ScreenBaseShowInfo {
  std::function<void()> AcceptCallback;
  std::vector<std::string> Texts;
};

// The consent popup: the policy's texts, a toggle with which the player agrees and an accept
// button that can be pressed only while the toggle is on. Its close buttons close it without
// accepting.
class PrivacyPolicyPopup : public PopupBase {
 public:
  void Initialize(std::shared_ptr<ScreenBaseShowInfo> data) override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;
  void SwitchAcceptButtonAvailability(bool isAvailable);

  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
    f.Field("acceptToggle", &PrivacyPolicyPopup::acceptToggle)
        .Field("acceptButton", &PrivacyPolicyPopup::acceptButton)
        .Field("acceptButtonGroup", &PrivacyPolicyPopup::acceptButtonGroup)
        .Field("policyTexts", &PrivacyPolicyPopup::policyTexts);
  }

 private:
  void OnToggleChanged(bool isOn) { SwitchAcceptButtonAvailability(isOn); }
  void OnAcceptClicked();

  platform::Ref<platform::Toggle> acceptToggle;
  platform::Ref<platform::Button> acceptButton;
  // Dims the accept button while it cannot be pressed.
  platform::Ref<platform::CanvasGroup> acceptButtonGroup;
  std::vector<platform::Ref<platform::Text>> policyTexts;
  std::function<void()> acceptCallback;
};
