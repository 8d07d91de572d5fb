#include "ui/game/level_progress_ui_element.h"

#include <string>

#include "characters/player.h"
#include "game/statistics_manager.h"
#include "ui/game/current_level_player.h"

void LevelProgressUiElement::Show() {
  Hide();
  if (Player* player = CurrentLevelPlayer("LevelProgressUiElement")) {
    player->OnProgressChanged.Add(this, &LevelProgressUiElement::Refresh);
    _player = player;
  }
  if (_currentLevelText) {
    _currentLevelText->SetText(std::to_string(StatisticsManager::Instance().CurrentLevelNumber()));
  }
}

void LevelProgressUiElement::Hide() {
  if (Player* player = _player.Get()) {
    player->OnProgressChanged.Remove(this, &LevelProgressUiElement::Refresh);
  }
  _player.Reset();
}

void LevelProgressUiElement::Refresh(float progress) {
  if (_progressBar) _progressBar->SetFillAmount(progress);
}
