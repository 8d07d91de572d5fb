#include "ui/game/game_screen.h"

#include "game/levels_manager.h"
#include "platform/scene/game_object.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/pause_popup.h"

void GameScreen::Create() {
  ScreenBase::Create();
  _switchableGameUiElements = gameObject()->GetComponentsInChildren<SwitchableGameUiElement>();
}

void GameScreen::Show() {
  ScreenBase::Show();
  ButtonClicks::Listen(_pauseButton.Get(), this, &GameScreen::OnPauseClicked);
  StopFollowingLevel();
  LevelBase* level = LevelsManager::Instance().CurrentLevel();
  if (!level) return;
  _followedLevel = level;
  level->OnLevelStateChanged.Add(this, &GameScreen::OnLevelStateChanged);
  OnLevelStateChanged(level->CurrentLevelState());
}

void GameScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  ScreenBase::Hide(std::move(data));
  ButtonClicks::StopListening(_pauseButton.Get(), this, &GameScreen::OnPauseClicked);
  StopFollowingLevel();
}

void GameScreen::StopFollowingLevel() {
  if (LevelBase* level = _followedLevel.Get()) {
    level->OnLevelStateChanged.Remove(this, &GameScreen::OnLevelStateChanged);
  }
  _followedLevel.Reset();
}

void GameScreen::OnLevelStateChanged(LevelState state) {
  for (SwitchableGameUiElement* element : _switchableGameUiElements) element->ApplyState(state);
}

void GameScreen::Update() {
  if (auto* button = _pauseButton.Get()) {
    const bool running = !LevelsManager::Instance().IsLevelFinished();
    if (button->gameObject()->ActiveSelf() != running) button->gameObject()->SetActive(running);
  }
}

void GameScreen::OnApplicationPause(bool paused) {
  if (paused) Pause();
}

bool GameScreen::Pause() {
  if (!IsActive() || LevelsManager::Instance().IsLevelFinished()) return false;
  ScreensManager& screens = ScreensManager::Instance();
  // A popup still fading out would not show again; the tap waits for the fade to end.
  auto* pause = screens.GetScreen<PausePopup>();
  if (!pause || pause->IsActive()) return false;
  screens.ShowPopup(pause, nullptr);
  return true;
}

void GameScreen::OnPauseClicked() {
  Pause();
}
