#include "game/register_course_types.h"

#include "characters/after_spring_board_trigger.h"
#include "characters/animation_effect_event_handler.h"
#include "characters/animation_keys_event_handler.h"
#include "characters/before_spring_board_trigger.h"
#include "characters/jump_state_machine.h"
#include "characters/player.h"
#include "characters/player_sounds_controller.h"
#include "characters/spring_board_flight.h"
#include "characters/spring_board_trigger.h"
#include "characters/state_animator_listener.h"
#include "core/effects/register_effects_types.h"
#include "game/coin_trigger.h"
#include "game/reload_stunt_animation_trigger.h"
#include "game/setup_character_trigger.h"
#include "platform/assets/type_registry.h"

void RegisterCourseTypes(platform::TypeRegistry& registry) {
  // Coins and animation events spawn effects.
  RegisterEffectsTypes(registry);
  registry.RegisterComponent<CoinTrigger>("CoinTrigger");
  registry.RegisterComponent<SetupCharacterTrigger>("SetupCharacterTrigger");
  registry.RegisterComponent<ReloadStuntAnimationTrigger>("ReloadStuntAnimationTrigger");
  registry.RegisterComponent<SpringBoardTrigger>("SpringBoardTrigger");
  registry.RegisterComponent<BeforeSpringBoardTrigger>("BeforeSpringBoardTrigger");
  registry.RegisterComponent<AfterSpringBoardTrigger>("AfterSpringBoardTrigger");
  registry.RegisterComponent<SpringBoardFlight>("SpringBoardFlight");
  registry.RegisterComponent<PlayerSoundsController>("PlayerSoundsController");
  registry.RegisterComponent<AnimationEffectEventHandler>("AnimationEffectEventHandler");
  registry.RegisterComponent<AnimationKeysEventHandler>("AnimationKeysEventHandler");
  StateAnimatorListener::Register(registry);
  JumpStateMachine::Register(registry);
}
