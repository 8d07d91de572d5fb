#include "ui/framework/register_ui_framework_types.h"

#include "platform/assets/type_registry.h"
#include "ui/framework/monetization_base_screen.h"
#include "ui/framework/monetization_controller.h"
#include "ui/framework/monetization_hub_button.h"
#include "ui/framework/monetization_ui_screen.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/screens_manager.h"
#include "ui/framework/state_machine_custom_behaviour.h"
#include "ui/framework/ui_blocker.h"

void RegisterUiFrameworkTypes(platform::TypeRegistry& registry) {
  registry.RegisterComponent<ScreenBase>("ScreenBase");
  registry.RegisterComponent<PopupBase>("PopupBase");
  registry.RegisterComponent<UiBlocker>("UiBlocker");
  registry.RegisterComponent<MonetizationBaseScreen>("MonetizationBaseScreen");
  registry.RegisterComponent<ScreensManager>("ScreensManager");
  registry.RegisterComponent<MonetizationController>("MonetizationController");
  registry.RegisterComponent<MonetizationUiScreen>("MonetizationUiScreen");
  registry.RegisterComponent<MonetizationHubButton>("MonetizationHubButton");
  StateMachineCustomBehaviour::Register(registry);
}
