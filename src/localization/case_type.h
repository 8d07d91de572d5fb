#pragma once

#include "platform/assets/enum_names.h"

namespace MonetizationFramework::Localization {

enum class CaseType { Original = 0, Upper = 1, Lower = 2 };

}  // namespace MonetizationFramework::Localization

template <>
struct platform::EnumNames<MonetizationFramework::Localization::CaseType> {
  using CaseType = MonetizationFramework::Localization::CaseType;
  static constexpr EnumName<CaseType> kNames[] = {
      {"Original", CaseType::Original}, {"Upper", CaseType::Upper}, {"Lower", CaseType::Lower}};
};
