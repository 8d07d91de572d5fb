#pragma once

#include <string>

#include "features/daily_missions/daily_mission_base.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// One active mission on the missions screen: what to do, the progress as text and bar, the
// reward, and either the skip offer (a rewarded ad) while it counts or the claim once complete.
// It names its mission by kind, so a mission replaced under it is never read.
class DailyMissionScreenElement : public platform::Component {
 public:
  platform::Event<DailyMissionScreenElement*> ClaimClicked;
  platform::Event<DailyMissionScreenElement*> SkipClicked;

  void Awake() override;
  void OnDestroy() override;

  const std::string& MissionType() const { return _missionType; }
  // Shows `mission`, the active mission of kind `type`.
  void SetMission(const std::string& type, const DailyMissionBase& mission);
  // The skip offer waits while an ad plays.
  void SetSkipAvailable(bool available);

  template <class F>
  static void Reflect(F& f) {
    f.Field("targetText", &DailyMissionScreenElement::targetText)
        .Field("progressText", &DailyMissionScreenElement::progressText)
        .Field("progressBar", &DailyMissionScreenElement::progressBar)
        .Field("rewardText", &DailyMissionScreenElement::rewardText)
        .Field("rewardImage", &DailyMissionScreenElement::rewardImage)
        .Field("completedObjects", &DailyMissionScreenElement::completedObjects)
        .Field("notCompletedObjects", &DailyMissionScreenElement::notCompletedObjects)
        .Field("claimButton", &DailyMissionScreenElement::claimButton)
        .Field("skipButton", &DailyMissionScreenElement::skipButton);
  }

 private:
  void OnClaim() { ClaimClicked.Invoke(this); }
  void OnSkip() { SkipClicked.Invoke(this); }

  platform::Ref<platform::Text> targetText;
  platform::Ref<platform::Text> progressText;
  platform::Ref<platform::Image> progressBar;
  platform::Ref<platform::Text> rewardText;
  platform::Ref<platform::Image> rewardImage;
  // Shown while the mission is complete (the claim), and while it is not (the skip offer).
  std::vector<platform::Ref<platform::GameObject>> completedObjects;
  std::vector<platform::Ref<platform::GameObject>> notCompletedObjects;
  platform::Ref<platform::Button> claimButton;
  platform::Ref<platform::Button> skipButton;
  std::string _missionType;
};
