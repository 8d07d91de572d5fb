#pragma once

#include "platform/assets/enum_names.h"

namespace Quorvane::ResourcesFramework {

// How a skin is obtained; stored with its progress, never branched on by the handler.
enum class SkinGetType {
  MainCurrency = 0,
  PremiumCurrency = 1,
  ChestRoom = 2,
  Days = 3,
  Level = 4,
  Ads = 5,
  PercentProgress = 6
};

enum class SkinState { Locked = 0, Unlocked = 1, Used = 2 };

// The body slot a skin element dresses.
enum class SkinType {
  None = 0,
  FullBody = 1,
  Hat = 2,
  Eyes = 3,
  Mouth = 4,
  Torso = 5,
  Legs = 6,
  Foot = 7,
  Gloves = 8,
  Cape = 9
};

// Skin families.
struct SkinTypes {
  static constexpr const char* Default = "Default";
};

}  // namespace Quorvane::ResourcesFramework

template <>
struct platform::EnumNames<Quorvane::ResourcesFramework::SkinGetType> {
  using E = Quorvane::ResourcesFramework::SkinGetType;
  static constexpr platform::EnumName<E> kNames[] = {
      {"MainCurrency", E::MainCurrency}, {"PremiumCurrency", E::PremiumCurrency},
      {"ChestRoom", E::ChestRoom},       {"Days", E::Days},
      {"Level", E::Level},               {"Ads", E::Ads},
      {"PercentProgress", E::PercentProgress}};
};

template <>
struct platform::EnumNames<Quorvane::ResourcesFramework::SkinType> {
  using E = Quorvane::ResourcesFramework::SkinType;
  static constexpr platform::EnumName<E> kNames[] = {
      {"None", E::None},   {"FullBody", E::FullBody}, {"Hat", E::Hat},     {"Eyes", E::Eyes},
      {"Mouth", E::Mouth}, {"Torso", E::Torso},       {"Legs", E::Legs},   {"Foot", E::Foot},
      {"Gloves", E::Gloves}, {"Cape", E::Cape}};
};
