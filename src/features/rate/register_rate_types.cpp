/*
 * Records the rate prompt's settings asset, its manager and its example screen in the given
 * registry, each under its own class name.
 */
#include "features/rate/register_rate_types.h"

#include "features/rate/rate_example_controller_ui.h"
#include "features/rate/rate_manager.h"
#include "platform/assets/type_registry.h"

void RegisterRateTypes(platform::TypeRegistry& registry) {
  registry.RegisterAsset<RateSettings>("RateSettings");
  registry.RegisterComponent<RateManager>("RateManager");
  registry.RegisterComponent<RateExampleControllerUi>("RateExampleControllerUi");
}
