#include "localization/localized_text.h"

#include "localization/localization_manager.h"
#include "platform/scene/game_object.h"

namespace MonetizationFramework::Localization {

void LocalizedText::Awake() {
  if (!text) text = gameObject()->GetComponent<platform::Text>();
  UpdateLocalization();
}

void LocalizedText::OnEnable() {
  Unsubscribe();
  subscription_ = LocalizationManager::I().LocalizationUpdated.Add([this] { UpdateLocalization(); });
}

void LocalizedText::OnDisable() { Unsubscribe(); }

void LocalizedText::OnDestroy() { Unsubscribe(); }

void LocalizedText::Unsubscribe() {
  if (!subscription_) return;
  if (LocalizationManager* manager = LocalizationManager::Existing()) {
    manager->LocalizationUpdated.Remove(subscription_);
  }
  subscription_ = {};
}

void LocalizedText::AddValues(std::vector<std::string> values) {
  _values = std::move(values);
  UpdateLocalization();
}

void LocalizedText::SetKey(std::string key) {
  localizationKey = std::move(key);
  UpdateLocalization();
}

void LocalizedText::Show(platform::Text* label, std::string key, std::vector<std::string> values) {
  if (!label) return;
  if (LocalizedText* localized = label->gameObject()->GetComponent<LocalizedText>()) {
    localized->text = label;
    localized->_values = std::move(values);
    localized->SetKey(std::move(key));
    return;
  }
  std::string value = LocalizationManager::I().GetString(key);
  label->SetText(values.empty() ? value : FormatText(value, values));
}

void LocalizedText::UpdateLocalization() {
  platform::Text* label = text.Get();
  if (!label) return;
  std::string value = LocalizationManager::I().GetString(localizationKey, caseType);
  label->SetText(_values.empty() ? value : FormatText(value, _values));
}

}  // namespace MonetizationFramework::Localization
