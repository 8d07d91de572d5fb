/*
 * Runs a choice between a reward earned by watching a video and a free default one. Show stores
 * both rewards and arms the claim buttons, whose clicks come back to the private click handlers.
 * The default click pays at once, while the special click pays only after the video reports that
 * it was watched. Both paths withdraw buttons first, then pay through ConfirmReward, then raise
 * their own event.
 */
#include "features/reward_popups/choose_reward_panel.h"

#include "monetization/advertisement_manager.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "ui/widgets/reward_look.h"
#include "ui/widgets/reward_payout.h"

using Quorvane::ResourcesFramework::RewardSO;

void ChooseRewardPanelBase::Show(RewardSO* special, RewardSO* defaultRewardToShow) {
  specialReward = special;
  defaultReward = defaultRewardToShow;
  if (specialClaim && specialReward) {
    specialClaim->Show([this] { OnSpecialClick(); },
                       GetSpecialText(RewardLook::AmountOrText(*specialReward)));
  }
  if (defaultClaim) {
    if (!defaultReward) {
      // Only a panel with a default button needs a default reward. The special claim armed above
      // stays usable after this return.
      platform::Log::Error("ChooseRewardPanelBase: defaultReward: a panel with a default button "
                           "needs a default reward");
      return;
    }
    defaultClaim->Show([this] { OnDefaultClick(); },
                       GetDefaultText(RewardLook::AmountOrText(*defaultReward)));
  }
}

void ChooseRewardPanelBase::OnSpecialClick() {
  // The video finishes later, so the callback holds a Ref instead of a bare pointer and does
  // nothing if the panel can no longer be reached.
  platform::Ref<ChooseRewardPanelBase> self(this);
  AdvertisementManager::Instance().ShowVideo(
      [self](bool watched) {
        if (ChooseRewardPanelBase* panel = self.Get()) panel->OnVideoFinished(watched);
      },
      "");
}

void ChooseRewardPanelBase::OnVideoFinished(bool watched) {
  if (!watched) return;
  UnSubscribeFromButtons(false);
  // Listeners hear OnRewardClaimed(true) first, from inside this call, and OnSpecialClaimed after
  // it.
  ConfirmReward(true);
  OnSpecialClaimed.Invoke();
}

void ChooseRewardPanelBase::OnDefaultClick() {
  UnSubscribeFromButtons(true);
  ConfirmReward(false);
  OnDefaultClaimed.Invoke();
}

void ChooseRewardPanelBase::ConfirmReward(bool isSpecial) {
  RewardSO* reward = isSpecial ? specialReward : defaultReward;
  ClaimRewardButton* button = isSpecial ? specialClaim.Get() : defaultClaim.Get();
  if (reward) {
    // The payout starts at the button's currency point, or at the panel's own position when there
    // is no button or point. With no reward nothing is paid, yet OnRewardClaimed is still raised.
    platform::Transform* from = button ? button->CurrencyPoint() : nullptr;
    RewardPayout::Pay(*reward, from ? from->Position() : transform()->Position());
  }
  OnRewardClaimed.Invoke(isSpecial);
}

void ChooseRewardPanelBase::UnSubscribeFromButtons(bool unsubscribeDefault) {
  if (specialClaim) specialClaim->Hide();
  if (unsubscribeDefault && defaultClaim) defaultClaim->Hide();
}

void ChooseRewardPanelBase::SimulateSpecialClick() {
  if (specialClaim) specialClaim->SimulateClick();
  // A started video still pays after this, because its result returns through the ShowVideo
  // callback and not through the button.
  UnSubscribeFromButtons(true);
}

void ChooseRewardPanelBase::SimulateDefaultClick() {
  if (defaultClaim) defaultClaim->SimulateClick();
  UnSubscribeFromButtons(true);
}

std::string ChooseRewardPanelBase::GetSpecialText(const std::string& value) const {
  // With the flag off, the designed text is shown unchanged and the amount is ignored.
  return isFormatSpecial ? RewardLook::Format(specialText, value) : specialText;
}

std::string ChooseRewardPanelBase::GetDefaultText(const std::string& value) const {
  return isFormatDefault ? RewardLook::Format(defaultText, value) : defaultText;
}

void ChooseRewardCurrencyPanel::Show(RewardSO* special, RewardSO* defaultRewardToShow) {
  ChooseRewardPanelBase::Show(special, defaultRewardToShow);
  // Depends on the reward passed in, not on a default button, so a panel without that button can
  // still show the element.
  if (rewardElement && defaultRewardToShow) rewardElement->Initialize(*defaultRewardToShow);
}
