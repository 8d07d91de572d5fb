#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/singletons/singleton_component.h"
#include "localization/case_type.h"
#include "localization/localization_data.h"
#include "localization/localization_table.h"
#include "platform/events/event.h"

namespace MonetizationFramework::Localization {

// Turns text keys into the strings of the device's language. The instance (from the template
// "Prefabs/LocalizationManager", which lists the tables) picks the system language when it is
// first reached, loads that language's table, or the English one when the language has none,
// and answers look-ups. A key missing from the table shows as itself, with one warning per key.
class LocalizationManager : public SingletonComponent<LocalizationManager> {
 public:
  LocalizationDataContainer dataContainer;
  // Fired after a table is loaded.
  platform::Event<> LocalizationUpdated;

  static LocalizationManager& I() { return Instance(); }

  void Initialize() override;

  std::string GetString(const std::string& localizationKey, CaseType caseType = CaseType::Original);
  // Chooses the table for `language` again and reloads it (labels refresh).
  void SetLanguage(const std::string& language);

  static LocalizationTable GetLocalizationDictionary(std::string_view text) {
    return SplitTsvToDictionary(text);
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("dataContainer", &LocalizationManager::dataContainer);
  }

 private:
  void FillLocalization();

  std::string _currentLanguage;
  LocalizationTable _commonLocalization;
  bool tableLoaded_ = false;
  std::set<std::string> warnedKeys_;
};

}  // namespace MonetizationFramework::Localization
