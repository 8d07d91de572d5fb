#include "ui/game/back_button_handler.h"

#include "platform/input/device_input.h"
#include "ui/framework/screens_manager.h"
#include "ui/framework/ui_blocker.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"
#include "ui/game/quit_popup.h"

void BackButtonHandler::OnEnable() {
  platform::DeviceInput::Get().onBackButton.Add(this, &BackButtonHandler::OnBackButton);
}

void BackButtonHandler::OnDisable() {
  if (auto* input = platform::Engine::Current().FindSystem<platform::DeviceInput>()) {
    input->onBackButton.Remove(this, &BackButtonHandler::OnBackButton);
  }
}

void BackButtonHandler::OnBackButton() {
  ScreensManager& screens = ScreensManager::Instance();
  const std::vector<PopupBase*> popups = screens.ShowedPopups();
  for (PopupBase* popup : popups) {
    if (dynamic_cast<UiBlocker*>(popup)) return;
  }
  if (!popups.empty()) {
    popups.back()->ClosePopup();
    return;
  }
  if (auto* menu = screens.GetCurrentScreen<MenuScreen>(); menu && menu->IsActive()) {
    screens.ShowPopup<QuitPopup>();
  } else if (auto* game = screens.GetCurrentScreen<GameScreen>()) {
    game->Pause();
  }
}
