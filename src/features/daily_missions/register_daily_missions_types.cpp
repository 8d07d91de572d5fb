/*
 * Enters the daily missions' classes in the type registry under fixed string names, after the
 * resources' types their rewards depend on.
 */
#include "features/daily_missions/register_daily_missions_types.h"

#include "features/daily_missions/daily_mission_manager.h"
#include "features/daily_missions/example_daily_missions_screen.h"
#include "platform/assets/type_registry.h"
#include "resources/register_resources_types.h"

void RegisterDailyMissionsTypes(platform::TypeRegistry& registry) {
  // Missions pay with the resources' reward assets.
  RegisterResourcesTypes(registry);
  registry.RegisterComponent<DailyMissionManager>("DailyMissionManager");
  // The settings go in as an asset, while the manager, the cell and the screen go in as
  // components.
  registry.RegisterAsset<DailyMissionSettings>("DailyMissionSettings");
  registry.RegisterComponent<DailyMissionScreenElement>("DailyMissionScreenElement");
  registry.RegisterComponent<ExampleDailyMissionsScreen>("ExampleDailyMissionsScreen");
}
