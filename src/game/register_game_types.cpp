#include "game/register_game_types.h"

#include "camera/camera_controller.h"
#include "characters/player.h"
#include "features/daily_missions/register_daily_missions_types.h"
#include "game/activate_tutorial_trigger.h"
#include "game/death_trigger.h"
#include "game/finish_trigger.h"
#include "game/game_manager.h"
#include "game/game_settings.h"
#include "game/input_controller.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "game/levels_settings.h"
#include "game/pre_finish_trigger.h"
#include "platform/assets/enum_names.h"
#include "platform/assets/type_registry.h"

void RegisterGameTypes(platform::TypeRegistry& registry) {
  // The bootstrap starts the daily missions, which count the game's events.
  RegisterDailyMissionsTypes(registry);
  registry.RegisterComponent<GameManager>("GameManager");
  registry.RegisterComponent<LevelsManager>("LevelsManager");
  registry.RegisterComponent<LevelBase>("LevelBase");
  registry.RegisterComponent<InputController>("InputController");
  registry.RegisterComponent<FinishTrigger>("FinishTrigger");
  registry.RegisterComponent<PreFinishTrigger>("PreFinishTrigger");
  registry.RegisterComponent<DeathTrigger>("DeathTrigger");
  registry.RegisterComponent<ActivateTutorialTrigger>("ActivateTutorialTrigger");
  registry.RegisterAsset<GameSettings>("GameSettings");
  registry.RegisterAsset<LevelsSettings>("LevelsSettings");
}
