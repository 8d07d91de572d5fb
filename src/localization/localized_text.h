#pragma once

#include <string>
#include <vector>

#include "localization/case_type.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace MonetizationFramework::Localization {

// Shows the string of `localizationKey` on a label (`text`, or the Text of the same object),
// formatted with the values given to AddValues ({0}, {1}, ...), and shows it again whenever the
// table is reloaded while this component is enabled.
class LocalizedText : public platform::Component {
 public:
  platform::Ref<platform::Text> text;
  std::string localizationKey;
  CaseType caseType = CaseType::Original;

  void AddValues(std::vector<std::string> values);
  void UpdateLocalization();
  // Shows another key (a label whose meaning changes, such as a banner).
  void SetKey(std::string key);
  // Shows `key`, formatted with `values`, on `label`: through the label's LocalizedText when it
  // has one (so it follows a change of language), else once.
  static void Show(platform::Text* label, std::string key, std::vector<std::string> values = {});

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("text", &LocalizedText::text)
        .Field("localizationKey", &LocalizedText::localizationKey)
        .Field("caseType", &LocalizedText::caseType)
        .Field("_values", &LocalizedText::_values);
  }

 private:
  void Unsubscribe();

  std::vector<std::string> _values;
  platform::EventToken subscription_;
};

}  // namespace MonetizationFramework::Localization
