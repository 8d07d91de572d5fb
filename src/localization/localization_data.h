#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace MonetizationFramework::Localization {

// One language's table: `language` is a system-language name ("English", "German"),
// `commonAsset` the path of its text asset ("Localization/German").
struct LocalizationData {
  std::string language;
  std::string commonAsset;

  const std::string& Language() const { return language; }
  const std::string& CommonAsset() const { return commonAsset; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("language", &LocalizationData::language)
        .Field("commonAsset", &LocalizationData::commonAsset);
  }
};

struct LocalizationDataContainer {
  std::vector<LocalizationData> localizations;

  template <class F>
  static void Reflect(F& f) {
    f.Field("localizations", &LocalizationDataContainer::localizations);
  }
};

}  // namespace MonetizationFramework::Localization
