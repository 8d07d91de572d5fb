#include "localization/localization_manager.h"

#include "platform/assets/resources.h"
#include "platform/locale/system_language.h"
#include "platform/log/log.h"

namespace MonetizationFramework::Localization {

void LocalizationManager::Initialize() {
  _currentLanguage = platform::SystemLanguage::Current();
  FillLocalization();
}

void LocalizationManager::SetLanguage(const std::string& language) {
  _currentLanguage = language;
  FillLocalization();
}

void LocalizationManager::FillLocalization() {
  const LocalizationData* chosen = nullptr;
  for (const LocalizationData& data : dataContainer.localizations) {
    if (data.language == _currentLanguage) {
      chosen = &data;
      break;
    }
  }
  if (!chosen) {
    for (const LocalizationData& data : dataContainer.localizations) {
      if (data.language == "English") {
        chosen = &data;
        break;
      }
    }
  }
  _commonLocalization.clear();
  warnedKeys_.clear();
  tableLoaded_ = false;
  if (!chosen) {
    platform::Log::Error("Localization: no table for " + _currentLanguage +
                         " and no English table; texts show their keys");
  } else if (const std::string* text = platform::Resources::LoadText(chosen->commonAsset)) {
    _commonLocalization = SplitTsvToDictionary(*text);
    tableLoaded_ = true;
  } else {
    platform::Log::Error("Can't find resource of " + chosen->commonAsset +
                         " (the localization table of " + chosen->language + ")");
  }
  LocalizationUpdated.Invoke();
}

std::string LocalizationManager::GetString(const std::string& localizationKey,
                                           CaseType caseType) {
  auto it = _commonLocalization.find(localizationKey);
  if (it == _commonLocalization.end()) {
    // Without a table one error said so already; a table lacking a key warns once per key.
    if (tableLoaded_ && !localizationKey.empty() && warnedKeys_.insert(localizationKey).second) {
      platform::Log::Warning("Localization: no text for key \"" + localizationKey + "\" in the " +
                             _currentLanguage + " table");
    }
    return localizationKey;
  }
  return ChangeCase(Unescape(it->second), caseType);
}

}  // namespace MonetizationFramework::Localization
