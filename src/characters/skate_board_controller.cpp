#include "characters/skate_board_controller.h"

#include "characters/player.h"
#include "game/layers_names.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/scene/game_object.h"

void SkateBoardController::OnEnable() {
  if (Player* player = _player.Get()) player->OnKilled.Add(this, &SkateBoardController::Kill);
}

void SkateBoardController::OnDisable() {
  if (Player* player = _player.Get()) player->OnKilled.Remove(this, &SkateBoardController::Kill);
}

void SkateBoardController::Start() {
  gameObject()->SetLayer(platform::LayerMask::NameToLayer(LayersNames::NoCollision));
}

void SkateBoardController::Kill() {
  LevelBase* level = LevelsManager::Instance().CurrentLevel();
  transform()->SetParent(level ? level->transform() : nullptr, true);
  gameObject()->SetLayer(platform::LayerMask::NameToLayer(LayersNames::Character));
  if (platform::Rigidbody* body = _body.Get()) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
  }
  if (platform::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}
