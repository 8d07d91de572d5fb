/*
 * Ties the idle classes to string names in the type registry, the settings as an asset and the
 * rest as components. The names are separate literals, so renaming a class does not change them.
 */
#include "features/idle/register_idle_types.h"

#include "features/idle/idle_controller.h"
#include "features/idle/idle_main_example_ui.h"
#include "features/idle/idle_pop_up.h"
#include "features/idle/idle_settings.h"
#include "features/idle/idle_ui.h"
#include "platform/assets/type_registry.h"

void RegisterIdleTypes(platform::TypeRegistry& registry) {
  registry.RegisterComponent<IdleController>("IdleController");
  registry.RegisterComponent<IdlePopUp>("IdlePopUp");
  registry.RegisterComponent<IdleMainExampleUi>("IdleMainExampleUi");
  registry.RegisterComponent<IdleUi>("IdleUi");
  registry.RegisterComponent<IdleCardUi>("IdleCardUi");
  registry.RegisterAsset<IdleSettings>("IdleSettings");
}
