#include "ui/game/result_lose_screen.h"

#include "game/levels_manager.h"
#include "monetization/advertisement_manager.h"
#include "ui/framework/button_clicks.h"

void ResultLoseScreen::Show() {
  ScreenBase::Show();
  ButtonClicks::Listen(_nextButton.Get(), this, &ResultLoseScreen::OnNextClicked);
}

void ResultLoseScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  ScreenBase::Hide(std::move(data));
  ButtonClicks::StopListening(_nextButton.Get(), this, &ResultLoseScreen::OnNextClicked);
}

void ResultLoseScreen::OnNextClicked() {
  AdvertisementManager::Instance().ShowInterstitial(ScreenName());
  // The completed count is unchanged, so this is the same level again.
  LevelsManager::Instance().CreateLevel();
}
