#include "ui/game/level_complete_ui_element.h"

#include "game/statistics_manager.h"
#include "ui/game/number_text_format.h"

void LevelCompleteUiElement::Show() {
  if (!_currentLevelText) return;
  _currentLevelText->SetText(
      FormatNumber(_levelText, StatisticsManager::Instance().CurrentLevelNumber()));
}
