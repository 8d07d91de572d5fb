#pragma once

#include <vector>

#include "game/level_base.h"
#include "game/level_state.h"
#include "platform/ui/button.h"
#include "ui/framework/screen_base.h"
#include "ui/game/switchable_game_ui_element.h"

// The screen of the run: while shown, each HUD piece follows the current level's state; its
// pause button opens the pause popup until the run has ended (the result screen is coming),
// and so does the app going to the background, so a player coming back finds the run waiting.
class GameScreen : public ScreenBase {
 public:
  // Collects the HUD pieces of the screen once (pieces switched off at that moment are left
  // out for good).
  void Create() override;
  // Follows the current level's state from now on, starting with the present one.
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  // Opens the pause popup while the run goes on; false when there is nothing to pause.
  bool Pause();

  template <class F>
  static void Reflect(F& f) {
    ScreenBase::Reflect(f);
    f.Field("_pauseButton", &GameScreen::_pauseButton);
  }

 private:
  void OnLevelStateChanged(LevelState state);
  void StopFollowingLevel();
  void OnPauseClicked();

  platform::Ref<platform::Button> _pauseButton;
  std::vector<SwitchableGameUiElement*> _switchableGameUiElements;
  // The level whose state changes are followed, so the same one is left on hide.
  platform::Ref<LevelBase> _followedLevel;
};
