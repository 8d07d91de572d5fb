#pragma once

#include <vector>

#include "characters/character_base.h"
#include "characters/character_parameter.h"
#include "platform/math/vector3.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

namespace platform {
class BoxCollider;
class Collider;
class ParticleSystem;
}  // namespace platform
class PlayerAnimatorController;
class PlayerMovementController;
class PlayerSoundsController;
struct SpringBoardParameter;

// The rider: a character with the skate movement and its animation. It starts rolling at the
// start of the run, calls the level triggers of every volume it enters, follows its progress
// toward the level's finish point and ends the run by dying or by Finish().
class Player : public CharacterBase {
 public:
  platform::Event<float> OnProgressChanged;
  platform::Event<> OnFinishEvent;

  ::PlayerMovementController* PlayerMovementController() const;
  ::PlayerAnimatorController* PlayerAnimatorController() const;
  platform::ParticleSystem* SlipSkateBoardParticle() const;
  bool IsMoveStarted() const { return _isMoveStarted; }
  void SetIsMoveStarted(bool value) { _isMoveStarted = value; }
  float CurrentProgress() const { return _currentProgress; }
  // Clamps to [0, 1], stores and raises OnProgressChanged.
  void SetCurrentProgress(float value);

  void Initialize() override;
  void Kill() override;
  void DisableCharacter() override;

  // The start of the run: rolling, the start ramp (input becomes available when it ends), the
  // collision box lifted to its riding height, the start animation, progress 0.
  void StartMoving();
  // The finish trigger: the parts are switched off (the rider is not killed), then
  // OnFinishEvent.
  void Finish();
  // Progress from the forward distance left to the finish point.
  void RefreshScore();
  // The movement state Attack or Move; the hands are shown only while attacking.
  void SwitchAttackState(bool isAttack);
  // An aimed shot where the pointer is: a ray from the level camera, up to 100 units, against
  // the shot layers (the tutorial's while the attack tutorial is up); the hands turn to the
  // hit point, or to the point 100 units along a ray that hits nothing, and the gun is tried.
  // A tutorial ray that hits nothing fires nothing and returns false; a tutorial hit closes
  // the hint first. True whenever the hands were turned, whether or not the gun fired.
  bool ShotWithRaycast(bool isTutorial);
  void TrySetupMovementParameters(const std::vector<CharacterParameter>& parameters);
  // The take-off of a springboard flight (SpringBoardFlight on this object).
  void SetupSpringBoardParameter(const SpringBoardParameter& parameter);
  static float DistanceBetweenPoints(platform::Vector3 a, platform::Vector3 b) { return a.z - b.z; }

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<CharacterBase>()
        .Field("_playerMovementController", &Player::_playerMovementController)
        .Field("_playerAnimatorController", &Player::_playerAnimatorController)
        .Field("_playerSoundsController", &Player::_playerSoundsController)
        .Field("_playerCollider", &Player::_playerCollider)
        .Field("_handsObject", &Player::_handsObject)
        .Field("_startMovingInfo", &Player::_startMovingInfo)
        .Field("_slipSkateBoardParticle", &Player::_slipSkateBoardParticle)
        .Field("_startOffsetCollider", &Player::_startOffsetCollider)
        .Field("_shotRaycastLayers", &Player::_shotRaycastLayers)
        .Field("_tutorialShotRaycastLayers", &Player::_tutorialShotRaycastLayers);
  }

 private:
  // On the collision relay's OnCharacterTriggerEnter: every level trigger of the volume fires.
  void OnTriggerVolumeEntered(platform::Collider& collider);

  platform::Ref<::PlayerMovementController> _playerMovementController;
  platform::Ref<::PlayerAnimatorController> _playerAnimatorController;
  platform::Ref<PlayerSoundsController> _playerSoundsController;
  platform::Ref<platform::BoxCollider> _playerCollider;
  platform::Ref<platform::GameObject> _handsObject;
  CharacterParameter _startMovingInfo;
  platform::Ref<platform::ParticleSystem> _slipSkateBoardParticle;
  platform::Vector3 _startOffsetCollider;
  platform::LayerMask _shotRaycastLayers;
  platform::LayerMask _tutorialShotRaycastLayers;
  float _fullDistanceToFinish = 0.0f;
  platform::Vector3 _finishPosition;
  float _currentProgress = 0.0f;
  bool _isMoveStarted = false;
  platform::Tween _colliderOffsetBlend;
};
