#pragma once

#include <vector>

#include "features/daily_rewards/daily_reward_screen_element.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/popup_base.h"

// The daily rewards popup: a page of reward cells (taken, due, ahead) and a claim button that
// pays the due reward and closes the popup. Shown without DailyRewardScreenInfo (from the hub)
// it shows the manager's current page and claims only when a reward is due; otherwise the
// status text says when to come back.
class BaseDailyRewardScreen : public PopupBase {
 public:
  void Initialize(std::shared_ptr<ScreenBaseShowInfo> data) override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  const std::vector<DailyRewardScreenElement*>& Elements() const { return _elements; }
  bool CanClaim() const { return _canClaim; }

  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
    f.Field("rewardElementTemplate", &BaseDailyRewardScreen::rewardElementTemplate)
        .Field("rewardElementsRoot", &BaseDailyRewardScreen::rewardElementsRoot)
        .Field("claimButton", &BaseDailyRewardScreen::claimButton)
        .Field("statusText", &BaseDailyRewardScreen::statusText)
        .Field("comeBackText", &BaseDailyRewardScreen::comeBackText)
        .Field("finishedText", &BaseDailyRewardScreen::finishedText)
        .Field("columns", &BaseDailyRewardScreen::columns)
        .Field("cellSize", &BaseDailyRewardScreen::cellSize)
        .Field("cellSpacing", &BaseDailyRewardScreen::cellSpacing);
  }

 private:
  void OnClaimClicked();
  void ClearElements();

  const DailyRewardScreenElement* rewardElementTemplate = nullptr;
  platform::Ref<platform::RectTransform> rewardElementsRoot;
  platform::Ref<platform::Button> claimButton;
  platform::Ref<platform::Text> statusText;
  std::string comeBackText = "COME BACK TOMORROW";
  std::string finishedText = "ALL REWARDS COLLECTED";
  int columns = 3;
  platform::Vector2 cellSize{260, 300};
  platform::Vector2 cellSpacing{30, 30};

  std::vector<DailyRewardScreenElement*> _elements;
  bool _canClaim = false;
};
