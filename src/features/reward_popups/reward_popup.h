#pragma once

#include <string>
#include <vector>

#include "features/reward_popups/choose_reward_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "resources/reward_so.h"
#include "ui/framework/popup_base.h"

// A popup handing over one reward: its picture and text, and a claim button that collects it
// and closes the popup. Shown with RewardPopupShowInfo.
class RewardPopupBase : public PopupBase {
 public:
  void Create() override;
  void Initialize(std::shared_ptr<ScreenBaseShowInfo> data) override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
    f.Field("mainClaimButton", &RewardPopupBase::mainClaimButton)
        .Field("mainRewardImage", &RewardPopupBase::mainRewardImage)
        .Field("mainRewardTexts", &RewardPopupBase::mainRewardTexts)
        .Field("headerText", &RewardPopupBase::headerText)
        .Field("mainRewardText", &RewardPopupBase::mainRewardText)
        .Field("shouldFormatMainRewardText", &RewardPopupBase::shouldFormatMainRewardText);
  }

 protected:
  platform::Ref<platform::Button> mainClaimButton;
  platform::Ref<platform::Image> mainRewardImage;
  std::vector<platform::Ref<platform::Text>> mainRewardTexts;
  platform::Ref<platform::Text> headerText;
  std::string mainRewardText = "{0}";
  bool shouldFormatMainRewardText = true;
  Quorvane::ResourcesFramework::RewardSO* mainReward = nullptr;

 private:
  void OnMainClaimClicked();

  std::string _designedHeader;
};

// The reward popup with a second button that closes it without collecting.
class RewardPopupTwoButtons : public RewardPopupBase {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  template <class F>
  static void Reflect(F& f) {
    RewardPopupBase::Reflect(f);
    f.Field("additionalButton", &RewardPopupTwoButtons::additionalButton);
  }

 protected:
  platform::Ref<platform::Button> additionalButton;

 private:
  void OnAdditionalClicked() { ClosePopup(); }
};

// The reward popup whose panel offers the special reward for a rewarded video or the default
// one for free (RewardPopupChooseRewardInfo). Taking the free one closes it: nothing is left
// to claim.
class RewardPopupChooseReward : public RewardPopupTwoButtons {
 public:
  void Create() override;
  void Initialize(std::shared_ptr<ScreenBaseShowInfo> data) override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  ChooseRewardPanelBase* Panel() const { return chooseRewardPanelBase.Get(); }

  template <class F>
  static void Reflect(F& f) {
    RewardPopupTwoButtons::Reflect(f);
    f.Field("chooseRewardPanelBase", &RewardPopupChooseReward::chooseRewardPanelBase);
  }

 private:
  void OnDefaultClaimed() { ClosePopup(); }

  platform::Ref<ChooseRewardPanelBase> chooseRewardPanelBase;
};
