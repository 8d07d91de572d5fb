#include "ui/game/level_complete_ui_element.h"

#include "game/statistics_manager.h"
#include "localization/localized_text.h"
#include "platform/scene/game_object.h"
#include "ui/game/number_text_format.h"

void LevelCompleteUiElement::Show() {
  platform::Text* label = _currentLevelText.Get();
  if (!label) return;
  int level = StatisticsManager::Instance().CurrentLevelNumber();
  // A localized label formats its table's text; the format is then the localization key.
  using MonetizationFramework::Localization::LocalizedText;
  if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) {
    localized->SetKey(_levelText);
    localized->AddValues({std::to_string(level)});
  } else {
    label->SetText(FormatNumber(_levelText, level));
  }
}
