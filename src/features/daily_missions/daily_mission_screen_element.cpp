#include "features/daily_missions/daily_mission_screen_element.h"

#include "localization/localized_text.h"
#include "ui/widgets/reward_look.h"

using MonetizationFramework::Localization::LocalizedText;

void DailyMissionScreenElement::Awake() {
  if (claimButton) claimButton->onClick.Add(this, &DailyMissionScreenElement::OnClaim);
  if (skipButton) skipButton->onClick.Add(this, &DailyMissionScreenElement::OnSkip);
}

void DailyMissionScreenElement::OnDestroy() {
  if (claimButton) claimButton->onClick.Remove(this, &DailyMissionScreenElement::OnClaim);
  if (skipButton) skipButton->onClick.Remove(this, &DailyMissionScreenElement::OnSkip);
}

void DailyMissionScreenElement::SetMission(const std::string& type,
                                           const DailyMissionBase& mission) {
  _missionType = type;
  const DailyMissionSettings* settings = mission.MissionSettings();
  if (settings) {
    LocalizedText::Show(targetText.Get(), settings->DailyMissionTarget,
                        {std::to_string(mission.TargetValue())});
  }
  if (progressText) progressText->SetText(mission.CurrentProgressText());
  if (progressBar) progressBar->SetFillAmount(mission.CurrentProgress());
  const auto* reward = settings ? settings->Reward.Get() : nullptr;
  if (rewardText)
    rewardText->SetText(reward ? RewardLook::Format("+{0}", RewardLook::AmountOrText(*reward))
                               : "");
  if (rewardImage && reward) RewardLook::ShowIcon(*rewardImage, *reward);
  for (const auto& object : completedObjects) {
    if (object) object->SetActive(mission.IsCompleted());
  }
  for (const auto& object : notCompletedObjects) {
    if (object) object->SetActive(!mission.IsCompleted());
  }
}

void DailyMissionScreenElement::SetSkipAvailable(bool available) {
  if (skipButton) skipButton->SetInteractable(available);
}
