/*
 * Shows a step's reward and pays it when the step is reached: Complete turns the completed look
 * on, then calls the virtual GetReward.
 */
#include "features/progress/progress_reward_element.h"

#include "platform/scene/game_object.h"
#include "ui/widgets/reward_look.h"
#include "ui/widgets/reward_payout.h"

void ProgressRewardElementBase::Complete(bool shouldGetReward) {
  SetCompleted();
  if (shouldGetReward) GetReward();
}

void ProgressRewardElement::GetReward() {
  if (reward) RewardPayout::Pay(*reward, transform()->Position());
}

void ProgressRewardElement::SetReward(Quorvane::ResourcesFramework::RewardSO* value) {
  reward = value;
  // Without a reward the text and icon stay unchanged, and GetReward pays nothing.
  if (!reward) return;
  if (rewardText) rewardText->SetText(RewardLook::AmountOrText(*reward));
  if (rewardImage) RewardLook::ShowIcon(*rewardImage, *reward);
}
