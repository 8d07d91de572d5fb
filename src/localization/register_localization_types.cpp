#include "localization/register_localization_types.h"

#include "localization/localization_manager.h"
#include "localization/localized_text.h"
#include "platform/assets/type_registry.h"

void RegisterLocalizationTypes(platform::TypeRegistry& registry) {
  using namespace MonetizationFramework::Localization;
  registry.RegisterComponent<LocalizationManager>("LocalizationManager");
  registry.RegisterComponent<LocalizedText>("LocalizedText");
}
