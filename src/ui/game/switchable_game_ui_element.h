#pragma once

#include "game/level_state.h"
#include "platform/scene/component.h"

// A HUD piece of the game screen shown only in the level states it lists: the piece is shown
// when _availableStates holds every flag of the state, so every piece shows in None.
class SwitchableGameUiElement final : public platform::Component {
 public:
  void ApplyState(LevelState state);

  template <class F>
  static void Reflect(F& f) {
    f.Field("_availableStates", &SwitchableGameUiElement::_availableStates);
  }

 private:
  LevelState _availableStates = LevelState::None;
};
