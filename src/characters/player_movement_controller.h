#pragma once

#include <functional>
#include <map>
#include <vector>

#include "characters/character_parameter.h"
#include "characters/i_character_controller.h"
#include "characters/state_moving.h"
#include "platform/assets/field_builder.h"
#include "platform/events/event.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace platform {
struct Collision;
class Rigidbody;
}  // namespace platform
class InputController;
class Player;

// Drives the rider's body: the forward speed (world z) is written every physics step, a touch
// on the ground jumps, a touch held in the air spins the visual node and counts full turns,
// contacts with ground, rails, barriers and turning pieces change the state, and parameter
// ramps placed along the course change the live values. Sits on the player's root object,
// beside its rigid body.
class PlayerMovementController : public platform::Component, public ICharacterController {
 public:
  platform::Event<int> OnSpin;
  platform::Event<::StateMoving> OnStateChanged;

  // Live parameters, filled from the start values by Initialize.
  float ForceMove() const { return _forceMove; }
  float ForceJump() const { return _forceJump; }
  platform::Vector3 SpeedRotation() const { return _speedRotation; }
  // The downward push of the springboard run-up; 0 until a ramp changes it.
  float DownForce() const { return _downForce; }

  // Every spin of the run.
  int SpinCount() const { return _spinCount; }
  void SetSpinCount(int value) { _spinCount = value; }
  // Spins since the last landing; setting a value other than 0 raises OnSpin with it.
  int ComboSpinsCount() const { return _comboSpinsCount; }
  void SetComboSpinsCount(int value);
  ::StateMoving StateMoving() const { return _stateMoving; }
  // A different value is stored and raised through OnStateChanged; an equal one does nothing.
  void SetStateMoving(::StateMoving value);
  bool ShouldRotate() const { return _shouldRotate; }
  void SetShouldRotate(bool value) { _shouldRotate = value; }
  bool IsReturnDirection() const { return _isReturnDirection; }
  void SetShouldTrackDirection(bool value) { _shouldTrackDirecton = value; }
  // The rider's position of the previous frame, from which the tracked heading is measured.
  void SetLastPosition(platform::Vector3 position) { _lastPosition = position; }
  float CurrentSideSpeed() const { return _currentSideSpeed; }
  // Whether a ramp of that parameter is running.
  bool IsParameterRamping(::PlayerTriggerParameter parameter) const;

  // State None, live values from the start values, contact handlers on the player's relay,
  // ragdoll parts on the layer "NoCollision".
  void Initialize() override;
  // Ragdoll parts on "Ragdoll", contact handlers off, no more per-frame work, ramps and blends
  // completed, input off.
  void Disable() override;

  // Touch handlers on the level input (on) or off.
  void SwitchInputAvailability(bool isActive);
  void OnDown();
  void OnUp();
  void Jump();
  // The forward velocity, as every physics step writes it.
  void Move();
  // Replaces the components of the body's velocity whose argument is not about 0.
  void UpdateVelocity(float x, float y, float z);

  void SetupParameters(const std::vector<CharacterParameter>& parameters);
  // Ramps the live value that `parameter` names; `callback` runs when the ramp ends.
  void SetupParameter(const CharacterParameter& parameter, std::function<void()> callback);
  // A running ramp of the same parameter is killed where it stands (its callback does not run).
  void ChangeParameter(const CharacterParameter& info, std::function<float()> getter,
                       std::function<void(float)> setter, std::function<void()> callback);
  // Completes the heading return, the spin-node return and every ramp at once.
  void StopBlends();
  // Turns the heading back to `angles` over `time` seconds while sliding sideways in
  // proportion to the present heading; the spin node turns back to no rotation.
  void ReturnDirection(platform::Vector3 angles, float time);
  // Resets the spin combo (without OnSpin).
  void Landing();

  void OnCharacterCollisionEnter(const platform::Collision& collision);
  void OnCharacterCollisionExit(const platform::Collision& collision);

  void FixedUpdate() override;
  void Update() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_startForceMove", &PlayerMovementController::_startForceMove,
            platform::FieldRange::Between(0, 1000))
        .Field("_startForceJump", &PlayerMovementController::_startForceJump,
               platform::FieldRange::Between(0, 1000))
        .Field("_startSpeedRotation", &PlayerMovementController::_startSpeedRotation)
        .Field("_startSideSpeed", &PlayerMovementController::_startSideSpeed,
               platform::FieldRange::Between(0, 1000))
        .Field("_startSideLimit", &PlayerMovementController::_startSideLimit)
        .Field("_player", &PlayerMovementController::_player)
        .Field("_yRotationNode", &PlayerMovementController::_yRotationNode)
        .Field("_spinAngle", &PlayerMovementController::_spinAngle)
        .Field("_defaultReturnDirectionTime",
               &PlayerMovementController::_defaultReturnDirectionTime);
  }

 private:
  platform::Rigidbody* Body() const;
  void SetRagdollLayer(const char* layerName);
  void CountSpin();

  float _startForceMove = 0.0f;
  float _startForceJump = 0.0f;
  platform::Vector3 _startSpeedRotation;
  float _startSideSpeed = 0.0f;
  float _startSideLimit = 0.0f;
  platform::Ref<Player> _player;
  platform::Ref<platform::Transform> _yRotationNode;
  float _spinAngle = 360.0f;
  bool _isFirstPressButton = false;
  platform::Vector3 _currentVelocity;
  float _defaultReturnDirectionTime = 0.5f;
  float _currentSideSpeed = 0.0f;
  float _currentSideLimit = 0.0f;
  bool _isReturnDirection = false;
  bool _shouldTrackDirecton = false;
  platform::Vector3 _lastPosition;
  bool _shouldRotate = false;
  platform::Tween _rotateYBlend;
  platform::Tween _rotateFullBlend;
  std::map<::PlayerTriggerParameter, platform::Tween> _changeParameterBlends;
  float _currentRotationAngle = 0.0f;
  int _comboSpinsCount = 0;
  ::StateMoving _stateMoving = ::StateMoving::None;

  float _forceMove = 0.0f;
  float _forceJump = 0.0f;
  platform::Vector3 _speedRotation;
  float _sideSpeed = 0.0f;
  float _downForce = 0.0f;
  int _spinCount = 0;
  // Ground and rail pieces touched now: leaving one of two abutting pieces is not leaving.
  int _groundContacts = 0;
  int _railContacts = 0;
  bool _inputAvailable = false;
  platform::Ref<InputController> _input;
};
