#include "characters/player_movement_controller.h"

#include "features/daily_missions/daily_mission_manager.h"

#include <algorithm>

#include "characters/character_collision_controller.h"
#include "characters/player.h"
#include "characters/player_animator_controller.h"
#include "characters/rotate_parameter_component.h"
#include "game/input_controller.h"
#include "game/layers_names.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collision.h"
#include "platform/physics/puppet.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/tween/tween_system.h"

namespace {

bool IsOnLayer(const platform::GameObject* object, const char* layerName) {
  return object && object->Layer() == platform::LayerMask::NameToLayer(layerName);
}

platform::TweenSystem& Tweens() {
  return platform::Engine::Current().GetSystem<platform::TweenSystem>();
}

}  // namespace

void PlayerMovementController::SetComboSpinsCount(int value) {
  if (value > _comboSpinsCount) DailyMissionManager::Report(DailyMissionType::AirSpins, value - _comboSpinsCount);
  _comboSpinsCount = value;
  if (value != 0) OnSpin.Invoke(value);
}

void PlayerMovementController::SetStateMoving(::StateMoving value) {
  if (value == _stateMoving) return;
  _stateMoving = value;
  OnStateChanged.Invoke(value);
}

bool PlayerMovementController::IsParameterRamping(::PlayerTriggerParameter parameter) const {
  auto it = _changeParameterBlends.find(parameter);
  return it != _changeParameterBlends.end() && it->second.IsActive();
}

platform::Rigidbody* PlayerMovementController::Body() const {
  Player* player = _player.Get();
  return player ? player->Body() : nullptr;
}

void PlayerMovementController::Initialize() {
  SetStateMoving(::StateMoving::None);
  _forceMove = _startForceMove;
  _forceJump = _startForceJump;
  _speedRotation = _startSpeedRotation;
  _sideSpeed = _startSideSpeed;
  if (Player* player = _player.Get()) {
    if (CharacterCollisionController* collision = player->CollisionController()) {
      collision->OnCharacterCollisionEnter.Add(
          this, &PlayerMovementController::OnCharacterCollisionEnter);
      collision->OnCharacterCollisionExit.Add(this,
                                              &PlayerMovementController::OnCharacterCollisionExit);
    }
  }
  _currentSideLimit = _startSideLimit;
  _lastPosition = transform()->Position();
  SetRagdollLayer(LayersNames::NoCollision);
}

void PlayerMovementController::Disable() {
  SetRagdollLayer(LayersNames::Ragdoll);
  if (Player* player = _player.Get()) {
    if (CharacterCollisionController* collision = player->CollisionController()) {
      collision->OnCharacterCollisionEnter.Remove(
          this, &PlayerMovementController::OnCharacterCollisionEnter);
      collision->OnCharacterCollisionExit.Remove(
          this, &PlayerMovementController::OnCharacterCollisionExit);
    }
  }
  SetEnabled(false);
  StopBlends();
  SwitchInputAvailability(false);
}

void PlayerMovementController::SetRagdollLayer(const char* layerName) {
  Player* player = _player.Get();
  platform::Puppet* puppet = player ? player->Puppet() : nullptr;
  if (!puppet) return;
  int layer = platform::LayerMask::NameToLayer(layerName);
  for (const platform::PuppetMuscle& muscle : puppet->Muscles()) {
    if (platform::GameObject* part = muscle.gameObject.Get()) part->SetLayer(layer);
  }
}

void PlayerMovementController::SwitchInputAvailability(bool isActive) {
  if (isActive == _inputAvailable) return;
  if (isActive) {
    LevelBase* level = LevelsManager::Instance().CurrentLevel();
    InputController* input = level ? level->InputController() : nullptr;
    if (!input) {
      platform::Log::Error("PlayerMovementController: the level has no input controller");
      return;
    }
    input->OnDownEvent.Add(this, &PlayerMovementController::OnDown);
    input->OnUpEvent.Add(this, &PlayerMovementController::OnUp);
    _input = input;
  } else if (InputController* input = _input.Get()) {
    input->OnDownEvent.Remove(this, &PlayerMovementController::OnDown);
    input->OnUpEvent.Remove(this, &PlayerMovementController::OnUp);
    _input.Reset();
  }
  _inputAvailable = isActive;
}

void PlayerMovementController::OnDown() {
  _isFirstPressButton = false;
  switch (_stateMoving) {
    case ::StateMoving::None:
    case ::StateMoving::Move:
    case ::StateMoving::Slip:
    case ::StateMoving::Attack:
      Jump();
      break;
    default:
      break;
  }
  PlayerAnimatorController* animator = _player ? _player->PlayerAnimatorController() : nullptr;
  if (_stateMoving == ::StateMoving::JumpSpringBoard && animator) {
    animator->PlayLoopJumpSpringBoard();
  }
  bool inAir =
      _stateMoving == ::StateMoving::Jump || _stateMoving == ::StateMoving::JumpSpringBoard;
  if (inAir && !_isFirstPressButton) {
    StopBlends();
    SetShouldRotate(true);
  }
}

void PlayerMovementController::Jump() {
  _isFirstPressButton = true;
  SetStateMoving(::StateMoving::Jump);
  if (platform::Rigidbody* body = Body()) {
    body->AddForce(platform::Vector3::up() * _forceJump, platform::ForceMode::Impulse);
  }
  if (PlayerAnimatorController* animator =
          _player ? _player->PlayerAnimatorController() : nullptr) {
    animator->PlayJump();
  }
}

void PlayerMovementController::OnUp() {
  SetShouldRotate(false);
  _isFirstPressButton = false;
  if (_stateMoving != ::StateMoving::JumpSpringBoard) return;
  if (PlayerAnimatorController* animator =
          _player ? _player->PlayerAnimatorController() : nullptr) {
    animator->PlayStand();
  }
}

void PlayerMovementController::Move() {
  UpdateVelocity(0.0f, 0.0f, _forceMove);
}

void PlayerMovementController::UpdateVelocity(float x, float y, float z) {
  platform::Rigidbody* body = Body();
  if (!body) return;
  _currentVelocity = body->Velocity();
  if (!platform::Mathf::Approximately(x, 0.0f)) _currentVelocity.x = x;
  if (!platform::Mathf::Approximately(y, 0.0f)) _currentVelocity.y = y;
  if (!platform::Mathf::Approximately(z, 0.0f)) _currentVelocity.z = z;
  body->SetVelocity(_currentVelocity);
}

void PlayerMovementController::FixedUpdate() {
  platform::Rigidbody* body = Body();
  if (!body) return;
  if (_stateMoving != ::StateMoving::JumpSpringBoard) {
    Move();
    if (_stateMoving == ::StateMoving::BeforeJumpSpringBoard) {
      body->AddForce(-transform()->Up() * _downForce, platform::ForceMode::Force);
    }
  }
  float x = transform()->Position().x;
  if (_isReturnDirection && x > -_currentSideLimit && x < _currentSideLimit) {
    UpdateVelocity(_currentSideSpeed, 0.0f, 0.0f);
  } else {
    // Outside a heading return the rider never drifts sideways.
    _currentVelocity = body->Velocity();
    _currentVelocity.x = 0.0f;
    body->SetVelocity(_currentVelocity);
  }
}

void PlayerMovementController::Update() {
  if (!_isReturnDirection) {
    platform::Transform* node = transform();
    platform::Vector3 position = node->Position();
    if (_shouldTrackDirecton) {
      platform::Vector3 direction = position - _lastPosition;
      if (direction.Normalized().SqrMagnitude() > 0.0f) {
        platform::Quaternion goal = platform::Quaternion::LookRotation(direction);
        node->SetRotation(platform::Quaternion::RotateTowards(
            node->Rotation(), goal, _speedRotation.x * platform::Time::DeltaTime()));
      }
    }
    _lastPosition = position;
    bool inAir =
        _stateMoving == ::StateMoving::Jump || _stateMoving == ::StateMoving::JumpSpringBoard;
    if (_shouldRotate && inAir) CountSpin();
  }
  if (Player* player = _player.Get()) player->RefreshScore();
}

void PlayerMovementController::CountSpin() {
  float step = _speedRotation.y * platform::Time::DeltaTime();
  if (platform::Transform* node = _yRotationNode.Get()) node->Rotate({0.0f, step, 0.0f}, true);
  _currentRotationAngle += step;
  if (_currentRotationAngle > _spinAngle) {
    ++_spinCount;
    _currentRotationAngle -= _spinAngle;
    SetComboSpinsCount(_comboSpinsCount + 1);
  }
}

void PlayerMovementController::OnCharacterCollisionEnter(const platform::Collision& collision) {
  platform::GameObject* other = collision.gameObject();
  bool isGround = IsOnLayer(other, LayersNames::Ground);
  bool isRailing = IsOnLayer(other, LayersNames::Railing);
  if (isGround) ++_groundContacts;
  if (isRailing) ++_railContacts;
  Player* player = _player.Get();
  if (!player || !player->IsMoveStarted()) return;
  PlayerAnimatorController* animator = player->PlayerAnimatorController();

  if (isGround) {
    if (_stateMoving == ::StateMoving::Move) return;
    SetShouldRotate(false);
    SetStateMoving(::StateMoving::Move);
    if (animator) animator->PlayMove();
    Landing();
  }
  if (IsOnLayer(other, LayersNames::Barrier)) {
    player->ForceKill();
    // The rider is dead and its movement switched off: nothing more to follow.
    if (!player->IsAlive()) return;
  }
  if (isRailing) {
    if (_stateMoving == ::StateMoving::Slip) return;
    SetShouldRotate(false);
    SetStateMoving(::StateMoving::Slip);
    if (animator) animator->PlaySlip();
    if (platform::ParticleSystem* sparks = player->SlipSkateBoardParticle()) sparks->Play();
    Landing();
  }
  if (RotateParameterComponent* turn =
          other ? other->GetComponent<RotateParameterComponent>() : nullptr) {
    SetShouldRotate(false);
    ReturnDirection(turn->Angles(), _defaultReturnDirectionTime);
  }
}

void PlayerMovementController::OnCharacterCollisionExit(const platform::Collision& collision) {
  platform::GameObject* other = collision.gameObject();
  if (IsOnLayer(other, LayersNames::Railing)) {
    _railContacts = std::max(0, _railContacts - 1);
    Player* player = _player.Get();
    if (platform::ParticleSystem* sparks = player ? player->SlipSkateBoardParticle() : nullptr) {
      if (_railContacts == 0) sparks->Stop();
    }
    if (_railContacts == 0 && _stateMoving == ::StateMoving::Slip) {
      SetStateMoving(::StateMoving::Jump);
    }
  }
  if (IsOnLayer(other, LayersNames::Ground)) {
    _groundContacts = std::max(0, _groundContacts - 1);
    if (_groundContacts == 0 && _stateMoving == ::StateMoving::Move) {
      SetStateMoving(::StateMoving::Jump);
    }
  }
}

void PlayerMovementController::Landing() {
  _currentRotationAngle = 0.0f;
  _comboSpinsCount = 0;
}

void PlayerMovementController::ReturnDirection(platform::Vector3 angles, float time) {
  float yaw = transform()->EulerAngles().y;
  if (yaw > 180.0f) yaw -= 360.0f;
  StopBlends();
  _currentSideSpeed = yaw / 180.0f * _sideSpeed;
  platform::Ref<PlayerMovementController> self(this);
  _rotateFullBlend =
      Tweens().Rotate(transform(), platform::Quaternion::Euler(angles), time).OnComplete([self] {
        if (PlayerMovementController* movement = self.Get()) {
          movement->_isReturnDirection = false;
        }
      });
  if (platform::Transform* node = _yRotationNode.Get()) {
    _rotateYBlend = Tweens().RotateLocal(node, platform::Quaternion::identity(), time);
  }
  _isReturnDirection = true;
}

void PlayerMovementController::SetupParameters(const std::vector<CharacterParameter>& parameters) {
  for (const CharacterParameter& parameter : parameters) SetupParameter(parameter, nullptr);
}

void PlayerMovementController::SetupParameter(const CharacterParameter& parameter,
                                              std::function<void()> callback) {
  std::function<float()> getter;
  std::function<void(float)> setter;
  switch (parameter.PlayerTriggerParameter) {
    case ::PlayerTriggerParameter::Move:
      getter = [this] { return _forceMove; };
      setter = [this](float v) { _forceMove = v; };
      break;
    case ::PlayerTriggerParameter::DownForce:
      getter = [this] { return _downForce; };
      setter = [this](float v) { _downForce = v; };
      break;
    case ::PlayerTriggerParameter::Jump:
      getter = [this] { return _forceJump; };
      setter = [this](float v) { _forceJump = v; };
      break;
    case ::PlayerTriggerParameter::RotationX:
    case ::PlayerTriggerParameter::RotationY:
    case ::PlayerTriggerParameter::RotationZ: {
      int axis = static_cast<int>(parameter.PlayerTriggerParameter) -
                 static_cast<int>(::PlayerTriggerParameter::RotationX);
      getter = [this, axis] { return _speedRotation[axis]; };
      setter = [this, axis](float v) { _speedRotation[axis] = v; };
      break;
    }
    default:
      return;
  }
  ChangeParameter(parameter, std::move(getter), std::move(setter), std::move(callback));
}

void PlayerMovementController::ChangeParameter(const CharacterParameter& info,
                                               std::function<float()> getter,
                                               std::function<void(float)> setter,
                                               std::function<void()> callback) {
  ::PlayerTriggerParameter parameter = info.PlayerTriggerParameter;
  if (auto it = _changeParameterBlends.find(parameter); it != _changeParameterBlends.end()) {
    it->second.Kill();
    _changeParameterBlends.erase(it);
  }
  // The ramp is bound to this component, so its callbacks never outlive it.
  auto blend = std::make_shared<platform::Tween>();
  *blend = Tweens()
               .To(std::move(getter), std::move(setter), info.Value, info.Duration)
               .SetEase(info.Curve)
               .SetTarget(this)
               .OnComplete([this, parameter, blend, callback = std::move(callback)] {
                 if (callback) callback();
                 // A callback may have started a new ramp of this parameter: keep that one.
                 auto it = _changeParameterBlends.find(parameter);
                 if (it != _changeParameterBlends.end() && it->second == *blend) {
                   _changeParameterBlends.erase(it);
                 }
               });
  _changeParameterBlends[parameter] = *blend;
}

void PlayerMovementController::StopBlends() {
  _rotateFullBlend.Complete();
  _rotateFullBlend = {};
  _rotateYBlend.Complete();
  _rotateYBlend = {};
  std::map<::PlayerTriggerParameter, platform::Tween> blends;
  blends.swap(_changeParameterBlends);
  for (auto& [parameter, blend] : blends) blend.Complete();
}
