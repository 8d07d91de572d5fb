#pragma once

#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "resources/reward_so.h"
#include "ui/framework/scene_objects_switcher.h"

// One step of a progress widget: its completed look (the switcher's enabled objects) and what
// reaching it pays (nothing in the base).
class ProgressRewardElementBase : public platform::Component {
 public:
  // Completed look on; the reward too when asked.
  void Complete(bool shouldGetReward);
  void UnComplete() { completeSwitcher.SwitchActivity(false); }
  void SwitchCompletion(bool isCompleted) { completeSwitcher.SwitchActivity(isCompleted); }
  void SetCompleted() { completeSwitcher.SwitchActivity(true); }
  void SetUncompleted() { completeSwitcher.SwitchActivity(false); }
  // Both looks shown at once.
  void ResetCompleted() { completeSwitcher.SwitchFullActivity(true); }
  virtual void GetReward() {}

  template <class F>
  static void Reflect(F& f) {
    f.Field("completeSwitcher", &ProgressRewardElementBase::completeSwitcher);
  }

 protected:
  SceneObjectsSwitcher completeSwitcher;
};

// A step that pays a reward asset: collected and saved at once, a currency flying its coins
// from the step into the header. The icon and amount show the reward.
class ProgressRewardElement : public ProgressRewardElementBase {
 public:
  void GetReward() override;
  const Quorvane::ResourcesFramework::RewardSO* Reward() const { return reward; }
  void SetReward(Quorvane::ResourcesFramework::RewardSO* value);

  template <class F>
  static void Reflect(F& f) {
    ProgressRewardElementBase::Reflect(f);
    f.Field("reward", &ProgressRewardElement::reward)
        .Field("rewardImage", &ProgressRewardElement::rewardImage)
        .Field("rewardText", &ProgressRewardElement::rewardText);
  }

 private:
  Quorvane::ResourcesFramework::RewardSO* reward = nullptr;
  platform::Ref<platform::Image> rewardImage;
  platform::Ref<platform::Text> rewardText;
};
