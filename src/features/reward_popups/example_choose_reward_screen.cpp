/*
 * Checks its panel and both rewards once in Create, then arms the panel on each Show and disarms
 * it on each Hide, unless something was missing.
 */
#include "features/reward_popups/example_choose_reward_screen.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

void ExampleChooseRewardScreen::Create() {
  MonetizationBaseScreen::Create();
  // Names only the first gap, in this order: with a panel set but both rewards null, the message
  // says _specialReward.
  const char* missing = !_panel           ? "_panel"
                        : !_specialReward ? "_specialReward"
                        : !_defaultReward ? "_defaultReward"
                                          : nullptr;
  _closed = missing != nullptr;
  if (!_closed) return;
  platform::Log::Error(std::string("ExampleChooseRewardScreen: ") + missing +
                       ": not set; the choice stays closed");
  if (_panel) _panel->gameObject()->SetActive(false);
}

void ExampleChooseRewardScreen::Show() {
  MonetizationBaseScreen::Show();
  if (!_closed) _panel->Show(_specialReward, _defaultReward);
}

void ExampleChooseRewardScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  MonetizationBaseScreen::Hide(std::move(data));
  if (!_closed) _panel->UnSubscribeFromButtons(true);
}
