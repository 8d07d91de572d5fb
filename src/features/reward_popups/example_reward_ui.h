/*
 * Declares a screen whose popup buttons, rewards and headers are all supplied through reflected
 * fields. Create weeds out buttons that have nothing to offer, Show and Hide bracket the time in
 * which clicks are heard, and each private handler opens one popup.
 */
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "resources/reward_so.h"
#include "ui/framework/monetization_base_screen.h"

// The framework's reward popups example: one button for each popup (one button, two buttons,
// choose a reward), each opened with its designer rewards. A button whose reward is unset is
// reported and hidden.
class ExampleRewardUi : public MonetizationBaseScreen {
 public:
  void Create() override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  template <class F>
  static void Reflect(F& f) {
    // Lists the base screen's fields first, so they are not lost for this class.
    MonetizationBaseScreen::Reflect(f);
    f.Field("_oneButtonPopupButton", &ExampleRewardUi::_oneButtonPopupButton)
        .Field("_twoButtonsPopupButton", &ExampleRewardUi::_twoButtonsPopupButton)
        .Field("_chooseRewardPopupButton", &ExampleRewardUi::_chooseRewardPopupButton)
        .Field("_oneButtonReward", &ExampleRewardUi::_oneButtonReward)
        .Field("_twoButtonsReward", &ExampleRewardUi::_twoButtonsReward)
        .Field("_specialReward", &ExampleRewardUi::_specialReward)
        .Field("_defaultReward", &ExampleRewardUi::_defaultReward)
        .Field("_oneButtonHeader", &ExampleRewardUi::_oneButtonHeader)
        .Field("_twoButtonsHeader", &ExampleRewardUi::_twoButtonsHeader)
        .Field("_chooseRewardHeader", &ExampleRewardUi::_chooseRewardHeader);
  }

 private:
  // Each handler returns without opening anything when a reward it needs is null.
  void OnOneButtonClicked();
  void OnTwoButtonsClicked();
  void OnChooseRewardClicked();

  platform::Ref<platform::Button> _oneButtonPopupButton;
  platform::Ref<platform::Button> _twoButtonsPopupButton;
  platform::Ref<platform::Button> _chooseRewardPopupButton;
  // Null means that no reward was assigned, and the popup for it is then never opened from here.
  Quorvane::ResourcesFramework::RewardSO* _oneButtonReward = nullptr;
  Quorvane::ResourcesFramework::RewardSO* _twoButtonsReward = nullptr;
  // These two belong to the same popup, so one missing reward is enough to close off the choice.
  Quorvane::ResourcesFramework::RewardSO* _specialReward = nullptr;
  Quorvane::ResourcesFramework::RewardSO* _defaultReward = nullptr;
  // Each header may stay empty, in which case the popup shows its own designed header.
  std::string _oneButtonHeader;
  std::string _twoButtonsHeader;
  std::string _chooseRewardHeader;
};
