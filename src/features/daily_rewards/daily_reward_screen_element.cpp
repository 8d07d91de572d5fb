/*
 * Draws one reward cell from its reward and state. Initialize stores the state for the popup to
 * read later, then sets the background, mark, day label and reward look, skipping any widget that
 * is not set.
 */
#include "features/daily_rewards/daily_reward_screen_element.h"

#include "localization/localized_text.h"
#include "platform/scene/game_object.h"
#include "ui/widgets/reward_look.h"

void DailyRewardScreenElement::Initialize(DailyRewardInfoStruct rewardInfo,
                                          DailyRewardStates state) {
  _state = state;
  if (platform::Image* background = backgroundImage.Get()) {
    switch (state) {
      case DailyRewardStates::NotReceived:
        background->SetSprite(notReceivedBackgroundSprite);
        background->SetColor(notReceivedColor);
        break;
      case DailyRewardStates::CurrentReceive:
        background->SetSprite(currentReceiveBackgroundSprite);
        background->SetColor(currentReceiveColor);
        break;
      case DailyRewardStates::Received:
        background->SetSprite(receivedBackgroundSprite);
        background->SetColor(receivedColor);
        break;
    }
  }
  if (receivedMark) receivedMark->SetActive(state == DailyRewardStates::Received);
  if (topText) {
    // Day indexes count from 0 and labels from 1, so index 0 fills "{0}" with "1".
    MonetizationFramework::Localization::LocalizedText::Show(
        topText.Get(), topTextFormat, {std::to_string(rewardInfo.dayIndex + 1)});
  }
  // Without a reward the amount and icon are left untouched, so the cell keeps what its template
  // had.
  if (rewardInfo.reward) {
    if (bottomText) bottomText->SetText(RewardLook::AmountOrText(*rewardInfo.reward));
    // A cell shows its own reward's icon (a skin is not drawn as a coin).
    if (rewardImage) RewardLook::ShowIcon(*rewardImage, *rewardInfo.reward);
  }
}
