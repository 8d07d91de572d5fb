#pragma once

#include "platform/events/event.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

// The offer of three more keys for a rewarded ad. Its decline button appears only after
// beforeShowTime seconds and fades in over showTime, so the offer is seen first.
class ChestRoomRewardedPanel : public platform::Component {
 public:
  platform::Event<> RewardedKeysButtonDown;
  platform::Event<> NoThanksButtonDown;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void EnablePanel();
  void DisablePanel();

  template <class F>
  static void Reflect(F& f) {
    f.Field("rewardedKeysButton", &ChestRoomRewardedPanel::rewardedKeysButton)
        .Field("noThanksButton", &ChestRoomRewardedPanel::noThanksButton)
        .Field("noThanksButtonCanvasGroup", &ChestRoomRewardedPanel::noThanksButtonCanvasGroup)
        .Field("beforeShowTime", &ChestRoomRewardedPanel::beforeShowTime)
        .Field("showTime", &ChestRoomRewardedPanel::showTime);
  }

 private:
  void OnRewardedKeys() { RewardedKeysButtonDown.Invoke(); }
  void OnNoThanks() { NoThanksButtonDown.Invoke(); }

  platform::Ref<platform::Button> rewardedKeysButton;
  platform::Ref<platform::Button> noThanksButton;
  platform::Ref<platform::CanvasGroup> noThanksButtonCanvasGroup;
  float beforeShowTime = 2.0f;
  float showTime = 1.0f;
  float _waitLeft = 0.0f;
  float _fadeLeft = 0.0f;
  bool _revealing = false;
};
