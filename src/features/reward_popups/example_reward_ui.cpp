/*
 * Opens one of three reward popups, depending on which button is pressed. Create reports each
 * popup that lacks a reward and hides its button, and Show and Hide add and remove the click
 * listeners as matching pairs. Each click handler packs the designer's reward and header into a
 * show info object and passes it to ScreensManager, which is asked for the popup by class.
 */
#include "features/reward_popups/example_reward_ui.h"

#include "features/reward_popups/reward_popup.h"
#include "features/reward_popups/reward_popup_show_info.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/screens_manager.h"

namespace {

// Hides the button of a popup whose reward is unset, naming the field.
void KeepOnlyWhenSet(platform::Button* button, bool set, const char* field) {
  if (set) return;
  platform::Log::Error(std::string("ExampleRewardUi: ") + field + ": no reward; its popup stays closed");
  if (button) button->gameObject()->SetActive(false);
}

}  // namespace

void ExampleRewardUi::Create() {
  MonetizationBaseScreen::Create();
  KeepOnlyWhenSet(_oneButtonPopupButton.Get(), _oneButtonReward, "_oneButtonReward");
  KeepOnlyWhenSet(_twoButtonsPopupButton.Get(), _twoButtonsReward, "_twoButtonsReward");
  // The choice needs both rewards. If both are missing the message names _specialReward, and
  // _defaultReward is named only when it alone is unset.
  KeepOnlyWhenSet(_chooseRewardPopupButton.Get(), _specialReward && _defaultReward,
                  _specialReward ? "_defaultReward" : "_specialReward");
}

void ExampleRewardUi::Show() {
  MonetizationBaseScreen::Show();
  // Listeners are added for hidden buttons too, which is why each handler checks its reward again.
  ButtonClicks::Listen(_oneButtonPopupButton.Get(), this, &ExampleRewardUi::OnOneButtonClicked);
  ButtonClicks::Listen(_twoButtonsPopupButton.Get(), this, &ExampleRewardUi::OnTwoButtonsClicked);
  ButtonClicks::Listen(_chooseRewardPopupButton.Get(), this, &ExampleRewardUi::OnChooseRewardClicked);
}

void ExampleRewardUi::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  MonetizationBaseScreen::Hide(std::move(data));
  // Each call must name the same button and method as its counterpart in Show, or that listener
  // would outlive the hide.
  ButtonClicks::StopListening(_oneButtonPopupButton.Get(), this, &ExampleRewardUi::OnOneButtonClicked);
  ButtonClicks::StopListening(_twoButtonsPopupButton.Get(), this, &ExampleRewardUi::OnTwoButtonsClicked);
  ButtonClicks::StopListening(_chooseRewardPopupButton.Get(), this,
                              &ExampleRewardUi::OnChooseRewardClicked);
}

void ExampleRewardUi::OnOneButtonClicked() {
  if (!_oneButtonReward) return;
  auto info = std::make_shared<RewardPopupShowInfo>();
  info->mainReward = _oneButtonReward;
  // An empty header is allowed: RewardPopupBase then falls back to the header it was designed
  // with.
  info->headerText = _oneButtonHeader;
  ScreensManager::Instance().ShowPopup<RewardPopupBase>(info);
}

void ExampleRewardUi::OnTwoButtonsClicked() {
  if (!_twoButtonsReward) return;
  auto info = std::make_shared<RewardPopupShowInfo>();
  info->mainReward = _twoButtonsReward;
  info->headerText = _twoButtonsHeader;
  ScreensManager::Instance().ShowPopup<RewardPopupTwoButtons>(info);
}

void ExampleRewardUi::OnChooseRewardClicked() {
  if (!_specialReward || !_defaultReward) return;
  auto info = std::make_shared<RewardPopupChooseRewardInfo>();
  // The special reward travels as the main reward, because RewardPopupChooseReward hands
  // mainReward to its panel as the special one.
  info->mainReward = _specialReward;
  info->defaultReward = _defaultReward;
  info->headerText = _chooseRewardHeader;
  ScreensManager::Instance().ShowPopup<RewardPopupChooseReward>(info);
}
