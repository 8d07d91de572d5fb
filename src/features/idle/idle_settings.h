/*
 * Holds the designer's numbers, texts and pictures for the idle cards and turns a level into a
 * price and an effect. Both grow in a straight line from a start value. Callers look up a kind by
 * its type string, either for the whole config or, through GetIdleLevelInfo, for the two values at
 * one level.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/ui/sprite.h"

namespace IdleTypes {
inline constexpr const char* IdleMoneys = "Moneys";
inline constexpr const char* Force = "Force";
inline constexpr const char* Speed = "Speed";
}  // namespace IdleTypes

// One kind of idle card: its pictures and texts, and its price and effect by level (L >= 1).
struct IdleCardConfig {
  // The key GetIdleConfig compares, as an exact, case-sensitive match.
  std::string idleType;
  const platform::Sprite* cardBackground = nullptr;
  const platform::Sprite* disabledCardBackground = nullptr;
  const platform::Sprite* cardIcon = nullptr;
  const platform::Sprite* disabledCardIcon = nullptr;  // optional
  std::string name;
  int positionIndex = 0;
  int startPrice = 0;
  int priceChangeValue = 0;
  float startModificator = 0.0f;
  float modificatorChangeValue = 0.0f;
  // A card's top level is maxLevel - 1.
  int maxLevel = 0;

  // Level 1 costs startPrice itself: with a start of 100 and a change of 50, level 3 costs 100 + 2
  // * 50 = 200.
  int Price(int level) const { return startPrice + (level - 1) * priceChangeValue; }
  float Modificator(int level) const {
    return startModificator + modificatorChangeValue * static_cast<float>(level - 1);
  }
  // True at exactly one level: a maxLevel of 10 makes it 9, and both 8 and 10 answer false.
  bool IsMaxLevel(int level) const { return maxLevel == level + 1; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("idleType", &IdleCardConfig::idleType)
        .Field("cardBackground", &IdleCardConfig::cardBackground)
        .Field("disabledCardBackground", &IdleCardConfig::disabledCardBackground)
        .Field("cardIcon", &IdleCardConfig::cardIcon)
        .Field("disabledCardIcon", &IdleCardConfig::disabledCardIcon)
        .Field("name", &IdleCardConfig::name)
        .Field("positionIndex", &IdleCardConfig::positionIndex)
        .Field("startPrice", &IdleCardConfig::startPrice)
        .Field("priceChangeValue", &IdleCardConfig::priceChangeValue)
        .Field("startModificator", &IdleCardConfig::startModificator)
        .Field("modificatorChangeValue", &IdleCardConfig::modificatorChangeValue)
        .Field("maxLevel", &IdleCardConfig::maxLevel);
  }
};

// Left at its defaults, this is also the answer for an unknown kind.
struct IdleLevelInfo {
  int price = 0;
  float modificator = 0.0f;
};

// The idle cards' designer data ("Settings/IdleSettings").
class IdleSettings : public platform::Asset {
 public:
  static constexpr const char* kPath = "Settings/IdleSettings";

  std::vector<IdleCardConfig> idleCardConfigs;
  int idleMoneysAdMultiplier = 3;
  std::string levelUpCardSound;
  const platform::Sprite* adsImage = nullptr;
  const platform::Sprite* coinImage = nullptr;
  // IdleCardUi passes this text to the localization lookup first and uses the result as the level
  // format.
  std::string LevelFormatText = "Level {0}";

  // The first config of that kind, or none.
  const IdleCardConfig* GetIdleConfig(const std::string& type) const {
    for (const IdleCardConfig& config : idleCardConfigs) {
      // The pointer refers into idleCardConfigs, so it holds only while that vector is not resized
      // or replaced. When two configs share a type, the later one is never reached.
      if (config.idleType == type) return &config;
    }
    return nullptr;
  }
  IdleLevelInfo GetIdleLevelInfo(const std::string& type, int level) const {
    const IdleCardConfig* config = GetIdleConfig(type);
    // An unknown kind gives price 0 and effect 0, which a caller cannot tell from a config that
    // really has zeros.
    if (!config) return {};
    return {config->Price(level), config->Modificator(level)};
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("idleCardConfigs", &IdleSettings::idleCardConfigs)
        .Field("idleMoneysAdMultiplier", &IdleSettings::idleMoneysAdMultiplier)
        .Field("levelUpCardSound", &IdleSettings::levelUpCardSound)
        .Field("adsImage", &IdleSettings::adsImage)
        .Field("coinImage", &IdleSettings::coinImage)
        .Field("LevelFormatText", &IdleSettings::LevelFormatText);
  }
};
