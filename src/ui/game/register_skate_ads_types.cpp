#include "ui/game/register_skate_ads_types.h"

#include "platform/assets/type_registry.h"
#include "ui/game/skate_advertisement_manager.h"
#include "ui/game/skate_idle_controller.h"

void RegisterSkateAdsTypes(platform::TypeRegistry& registry) {
  registry.RegisterComponent<SkateAdvertisementManager>("SkateAdvertisementManager");
  registry.RegisterComponent<SkateIdleController>("SkateIdleController");
}
