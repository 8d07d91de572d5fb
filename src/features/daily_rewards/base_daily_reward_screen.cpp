/*
 * Fills the daily rewards popup with one page of cells and turns a claim tap into a payout.
 * Initialize picks the page, either from the show info or from DailyRewardManager, then rebuilds
 * the cells and sets the button and status text. Show and Hide attach and detach the claim
 * handler, so taps count only between them. The handler asks the manager to pay and then hides the
 * popup; _canClaim, set by Initialize, is what lets it through.
 */
#include "features/daily_rewards/base_daily_reward_screen.h"

#include "features/daily_rewards/daily_reward_manager.h"
#include "features/daily_rewards/daily_reward_screen_info.h"
#include "localization/localized_text.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/screens_manager.h"
#include "ui/widgets/cell_grid.h"

void BaseDailyRewardScreen::Initialize(std::shared_ptr<ScreenBaseShowInfo> data) {
  PopupBase::Initialize(data);
  DailyRewardManager& manager = DailyRewardManager::Instance();
  DailyRewardsStack page;
  std::string status;
  // The cast gives null both for no data and for data of another kind, and either way the
  // manager's own progress decides the page.
  if (auto* info = dynamic_cast<DailyRewardScreenInfo*>(data.get())) {
    page = info->dailyRewardsStack;
    _canClaim = info->canClaim;
  } else if (manager.IsFinished()) {
    // Every reward was taken: the last page, all of it taken.
    const int count = manager.GameData() ? int(manager.GameData()->Rewards().size()) : 0;
    // Asks for the last existing day, since the count itself would start a page past the end: with
    // 18 rewards, day 17 gives days 9 to 17, while 18 gives an empty page. The index set next, 9,
    // lies behind the last cell, so every cell becomes Received.
    if (count > 0) page = manager.GameData()->GetCurrentRewardsStack(count - 1);
    page.currentRewardIndexInStack = int(page.stack.size());
    _canClaim = false;
    status = finishedText;
  } else {
    page = manager.CurrentStack();
    _canClaim = manager.IsRewardDue();
    if (!_canClaim) status = comeBackText;
  }
  // Cells of an earlier show are removed, so each show has exactly one page.
  ClearElements();
  if (!rewardElementTemplate || !rewardElementsRoot) {
    platform::Log::Error("BaseDailyRewardScreen: rewardElementTemplate and rewardElementsRoot must be set");
  } else {
    for (size_t i = 0; i < page.stack.size(); ++i) {
      auto* element = platform::Engine::Current().GetScene().Instantiate(
          *rewardElementTemplate, rewardElementsRoot->transform());
      if (auto* rect = element->gameObject()->GetComponent<platform::RectTransform>()) {
        CellGrid::Place(*rect, int(i), int(page.stack.size()), columns, cellSize, cellSpacing);
      }
      element->gameObject()->SetName("Day" + std::to_string(page.stack[i].dayIndex + 1));
      const int index = int(i);
      // State follows from position alone: with a current index of 4, cells 0 to 3 are Received, 4
      // is CurrentReceive and the rest are NotReceived. Whether that cell can be claimed is up to
      // _canClaim.
      const DailyRewardStates state = index < page.currentRewardIndexInStack
                                          ? DailyRewardStates::Received
                                      : index == page.currentRewardIndexInStack
                                          ? DailyRewardStates::CurrentReceive
                                          : DailyRewardStates::NotReceived;
      element->Initialize(page.stack[i], state);
      _elements.push_back(element);
    }
  }
  if (claimButton) claimButton->gameObject()->SetActive(_canClaim);
  if (statusText) {
    statusText->gameObject()->SetActive(!status.empty());
    MonetizationFramework::Localization::LocalizedText::Show(statusText.Get(), status);
  }
}

void BaseDailyRewardScreen::ClearElements() {
  for (DailyRewardScreenElement* element : _elements) {
    // Switched off first, so the old cell is out of view whenever the scene carries out the
    // destruction.
    element->gameObject()->SetActive(false);
    platform::Engine::Current().GetScene().Destroy(element->gameObject());
  }
  _elements.clear();
}

void BaseDailyRewardScreen::Show() {
  PopupBase::Show();
  ButtonClicks::Listen(claimButton.Get(), this, &BaseDailyRewardScreen::OnClaimClicked);
}

void BaseDailyRewardScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  // Hides with its animation whatever the hide data says; only the hide at creation, which
  // has no data, is immediate (so the popup starts hidden).
  PopupBase::Hide(data ? std::make_shared<ScreenBaseHideInfo>() : nullptr);
  ButtonClicks::StopListening(claimButton.Get(), this, &BaseDailyRewardScreen::OnClaimClicked);
}

void BaseDailyRewardScreen::OnClaimClicked() {
  if (!_canClaim) return;
  _canClaim = false;  // one claim per show, whatever the taps during the hide
  platform::Vector3 from;
  // The cells only supply the point the coins fly from. Which reward is paid comes from the
  // manager's saved index, not from the page on show.
  for (DailyRewardScreenElement* element : _elements) {
    if (element->State() == DailyRewardStates::CurrentReceive) from = element->transform()->Position();
  }
  DailyRewardManager::Instance().RewardClaimed(from);
  ScreensManager::Instance().HidePopup(this, nullptr);
}
