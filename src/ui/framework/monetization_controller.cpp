#include "ui/framework/monetization_controller.h"

#include "ui/framework/screens_manager.h"

ScreenBase* MonetizationController::OpenHub() {
  return ScreensManager::Instance().ShowScreen(kHubScreenName, nullptr);
}

ScreenBase* MonetizationController::OpenScreen(const std::string& screenName) {
  ScreensManager& screens = ScreensManager::Instance();
  ScreenBase* screen = screens.GetScreen(screenName);
  if (!screen) return nullptr;
  if (auto* popup = dynamic_cast<PopupBase*>(screen)) {
    if (!screens.GetCurrentScreen<ScreenBase>() ||
        screens.GetCurrentScreen<ScreenBase>()->ScreenName() != kHubScreenName) {
      OpenHub();
    }
    screens.ShowPopup(popup, nullptr);
    return popup;
  }
  return screens.ShowScreen(screenName, nullptr);
}
