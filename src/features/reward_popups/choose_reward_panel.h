#pragma once

#include <string>

#include "features/reward_popups/claim_reward_button.h"
#include "features/reward_popups/reward_ui_element.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "resources/reward_so.h"

// Two claims: the special reward for watching a rewarded video, and (when the panel has a
// default button) the default reward for free. A failed or cancelled video changes nothing;
// after a special claim the default claim stays open.
class ChooseRewardPanelBase : public platform::Component {
 public:
  platform::Event<> OnDefaultClaimed;
  platform::Event<> OnSpecialClaimed;
  platform::Event<bool> OnRewardClaimed;  // true for the special reward

  virtual void Show(Quorvane::ResourcesFramework::RewardSO* special,
                    Quorvane::ResourcesFramework::RewardSO* defaultReward);
  // Pays the special reward, or the default one when there is one; then OnRewardClaimed.
  virtual void ConfirmReward(bool isSpecial);
  void UnSubscribeFromButtons(bool unsubscribeDefault);
  void SimulateSpecialClick();
  void SimulateDefaultClick();
  std::string GetSpecialText(const std::string& value) const;
  std::string GetDefaultText(const std::string& value) const;

  void OnDestroy() override { UnSubscribeFromButtons(true); }

  ClaimRewardButton* SpecialClaim() const { return specialClaim.Get(); }
  ClaimRewardButton* DefaultClaim() const { return defaultClaim.Get(); }

  template <class F>
  static void Reflect(F& f) {
    f.Field("specialClaim", &ChooseRewardPanelBase::specialClaim)
        .Field("defaultClaim", &ChooseRewardPanelBase::defaultClaim)
        .Field("specialText", &ChooseRewardPanelBase::specialText)
        .Field("defaultText", &ChooseRewardPanelBase::defaultText)
        .Field("isFormatSpecial", &ChooseRewardPanelBase::isFormatSpecial)
        .Field("isFormatDefault", &ChooseRewardPanelBase::isFormatDefault);
  }

 protected:
  platform::Ref<ClaimRewardButton> specialClaim;
  platform::Ref<ClaimRewardButton> defaultClaim;
  std::string specialText = "{0}";
  std::string defaultText = "{0}";
  bool isFormatSpecial = true;
  bool isFormatDefault = true;
  Quorvane::ResourcesFramework::RewardSO* defaultReward = nullptr;
  Quorvane::ResourcesFramework::RewardSO* specialReward = nullptr;

 private:
  void OnSpecialClick();
  void OnDefaultClick();
  void OnVideoFinished(bool watched);
};

// The choose panel with the default reward shown in its reward element.
class ChooseRewardCurrencyPanel : public ChooseRewardPanelBase {
 public:
  void Show(Quorvane::ResourcesFramework::RewardSO* special,
            Quorvane::ResourcesFramework::RewardSO* defaultReward) override;

  template <class F>
  static void Reflect(F& f) {
    ChooseRewardPanelBase::Reflect(f);
    f.Field("rewardElement", &ChooseRewardCurrencyPanel::rewardElement);
  }

 private:
  platform::Ref<RewardUIElement> rewardElement;
};
