#include "features/daily_missions/register_daily_missions_types.h"

#include "features/daily_missions/daily_mission_manager.h"
#include "platform/assets/type_registry.h"

void RegisterDailyMissionsTypes(platform::TypeRegistry& registry) {
  registry.RegisterComponent<DailyMissionManager>("DailyMissionManager");
  registry.RegisterAsset<DailyMissionSettings>("DailyMissionSettings");
}
