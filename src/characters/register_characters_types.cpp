#include "characters/rider_skin_look.h"
#include "characters/register_characters_types.h"

#include "characters/character_collision_controller.h"
#include "characters/collidable_object_base.h"
#include "characters/collision_entity.h"
#include "characters/enemy.h"
#include "characters/enemy_animator_controller.h"
#include "characters/forward_keeper.h"
#include "characters/health_component.h"
#include "characters/player.h"
#include "characters/player_animator_controller.h"
#include "characters/player_movement_controller.h"
#include "characters/player_sounds_controller.h"
#include "characters/puppet_controller.h"
#include "characters/rotate_parameter_component.h"
#include "characters/skate_board_controller.h"
#include "combat/character_targeting_controller.h"
#include "combat/gun_base.h"
#include "core/effects/effect_spawner.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/type_registry.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/puppet.h"
#include "platform/physics/rigidbody.h"

void RegisterCharactersTypes(platform::TypeRegistry& registry) {
  registry.RegisterComponent<HealthComponent>("HealthComponent");
  registry.RegisterComponent<Player>("Player");
  registry.RegisterComponent<RiderSkinLook>("RiderSkinLook");
  registry.RegisterComponent<Enemy>("Enemy");
  registry.RegisterComponent<PlayerMovementController>("PlayerMovementController");
  registry.RegisterComponent<RotateParameterComponent>("RotateParameterComponent");
  registry.RegisterComponent<ForwardKeeper>("ForwardKeeper");
  registry.RegisterComponent<CharacterCollisionController>("CharacterCollisionController");
  registry.RegisterComponent<CollisionEntity>("CollisionEntity");
  registry.RegisterComponent<CollidableObjectBase>("CollidableObjectBase");
  registry.RegisterComponent<PuppetController>("PuppetController");
  registry.RegisterComponent<SkateBoardController>("SkateBoardController");
  registry.RegisterComponent<PlayerAnimatorController>("PlayerAnimatorController");
  registry.RegisterComponent<EnemyAnimatorController>("EnemyAnimatorController");
}
