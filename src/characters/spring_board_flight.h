#pragma once

#include "characters/spring_board_parameter.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class Player;
class PlayerMovementController;

// The springboard part of the rider's movement: the run-up, the take-off along the computed
// points, the end of the path and the run-out. It drives the movement controller and the
// animator of the player on its object (added there on first use by For()).
//
// The flight path owns the rider's motion: the body's velocity is held at zero along the path
// so that gravity does not build up speed between the path's steps, and the exit velocity is
// set when the path ends. The path stops where it stands when the movement is switched off
// (the rider died or finished on the way).
class SpringBoardFlight : public platform::Component {
 public:
  // The flight component of `player`, added to its object when missing.
  static SpringBoardFlight& For(::Player& player);

  // The rider is moving along the points.
  bool IsOnPath() const { return _path.IsActive(); }

  // The player's take-off: the movement's take-off with `parameter`, then its spin clips.
  void SetupSpringBoardParameter(const SpringBoardParameter& parameter);
  // State JumpSpringBoard; heading tracking from 0.1 s on; the path over JumpTime, eased by
  // MoveCurve; the first-part flag off after JumpTime x MoveCurve(0.5).
  void JumpSpringBoard();
  // The end of the path: forward at the running speed and downward at half of it.
  void CompleteJumpSpringBoard();
  void EndOfFirstPartOfFlight();
  // The run-up: state BeforeJumpSpringBoard, the take-off animation, the first-part flag on.
  void BeforeSpringBoard();
  // The run-out: state AfterJumpSpringBoard and the landing animation.
  void AfterSpringBoard();

  template <class F>
  static void Reflect(F& f) {
    f.Field("_player", &SpringBoardFlight::_player);
  }

 private:
  ::Player* Player() const;
  ::PlayerMovementController* Movement() const;
  void StopFlight();
  // Each step of the path: the body keeps no velocity of its own; a switched-off movement
  // ends the flight.
  void FollowPath();

  platform::Ref<::Player> _player;
  SpringBoardParameter _currentSpringBoardParameter;
  platform::Tween _path;
  platform::Tween _trackDirectionCall;
  platform::Tween _endOfFirstPartCall;
};
