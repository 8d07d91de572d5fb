#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "resources/skin_types.h"

namespace Quorvane::ResourcesFramework {

// Progress towards a skin: how it is obtained and how much of it was collected.
struct SkinProgressInfo {
  SkinGetType Type = SkinGetType::MainCurrency;
  int Value = 0;

  bool operator==(const SkinProgressInfo&) const = default;

  template <class F>
  static void Reflect(F& f) {
    f.Field("Type", &SkinProgressInfo::Type).Field("Value", &SkinProgressInfo::Value);
  }
};

// Saved field by field, the type by its number.
inline void to_json(nlohmann::json& j, const SkinProgressInfo& info) {
  j = {{"Type", static_cast<int>(info.Type)}, {"Value", info.Value}};
}
inline void from_json(const nlohmann::json& j, SkinProgressInfo& info) {
  const int type = j.at("Type").get<int>();
  if (type < 0 || type > static_cast<int>(SkinGetType::PercentProgress)) {
    throw nlohmann::json::other_error::create(501, "unknown skin get type", &j);
  }
  info.Type = static_cast<SkinGetType>(type);
  info.Value = j.at("Value").get<int>();
}

// A skin id with progress towards it; a progress value of 0 means the skin itself.
struct SkinValue {
  std::string SkinId;
  SkinProgressInfo Progress;

  SkinValue() = default;
  explicit SkinValue(std::string skinId) : SkinId(std::move(skinId)) {}
  explicit SkinValue(int amount) : Progress{SkinGetType::MainCurrency, amount} {}
  SkinValue(std::string skinId, SkinProgressInfo progress)
      : SkinId(std::move(skinId)), Progress(progress) {}

  template <class F>
  static void Reflect(F& f) {
    f.Field("SkinId", &SkinValue::SkinId).Field("Progress", &SkinValue::Progress);
  }
};

}  // namespace Quorvane::ResourcesFramework
