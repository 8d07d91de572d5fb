#pragma once

namespace platform {
class TypeRegistry;
}

// The localization's component types: "LocalizationManager", "LocalizedText".
void RegisterLocalizationTypes(platform::TypeRegistry& registry);
