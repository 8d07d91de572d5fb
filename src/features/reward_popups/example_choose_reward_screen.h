#pragma once

#include "features/reward_popups/choose_reward_panel.h"
#include "resources/reward_so.h"
#include "ui/framework/monetization_base_screen.h"

// The framework's choose-reward example: a panel on the screen itself, offering its special
// reward for a rewarded video or its default reward for free. Unset rewards are reported and
// the panel stays closed.
class ExampleChooseRewardScreen : public MonetizationBaseScreen {
 public:
  void Create() override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  ChooseRewardPanelBase* Panel() const { return _panel.Get(); }

  template <class F>
  static void Reflect(F& f) {
    MonetizationBaseScreen::Reflect(f);
    f.Field("_panel", &ExampleChooseRewardScreen::_panel)
        .Field("_specialReward", &ExampleChooseRewardScreen::_specialReward)
        .Field("_defaultReward", &ExampleChooseRewardScreen::_defaultReward);
  }

 private:
  platform::Ref<ChooseRewardPanelBase> _panel;
  Quorvane::ResourcesFramework::RewardSO* _specialReward = nullptr;
  Quorvane::ResourcesFramework::RewardSO* _defaultReward = nullptr;
  bool _closed = false;
};
