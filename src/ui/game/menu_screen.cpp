#include "ui/game/menu_screen.h"

#include "game/levels_manager.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/monetization_controller.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/settings_popup.h"

void MenuScreen::Show() {
  ScreenBase::Show();
  ButtonClicks::Listen(_startButton.Get(), this, &MenuScreen::OnStartClicked);
  ButtonClicks::Listen(_settingsButton.Get(), this, &MenuScreen::OnSettingsClicked);
  ButtonClicks::Listen(_monetizationButton.Get(), this, &MenuScreen::OnMonetizationClicked);
}

void MenuScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  ScreenBase::Hide(std::move(data));
  ButtonClicks::StopListening(_startButton.Get(), this, &MenuScreen::OnStartClicked);
  ButtonClicks::StopListening(_settingsButton.Get(), this, &MenuScreen::OnSettingsClicked);
  ButtonClicks::StopListening(_monetizationButton.Get(), this, &MenuScreen::OnMonetizationClicked);
}

void MenuScreen::OnStartClicked() {
  LevelsManager::Instance().StartLevel();
}

void MenuScreen::OnSettingsClicked() {
  ScreensManager::Instance().ShowPopup<SettingsPopup>();
}

void MenuScreen::OnMonetizationClicked() {
  MonetizationController::Instance().OpenHub();
}
