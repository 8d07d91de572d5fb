#pragma once

#include <string>
#include <vector>

#include "resources/skin_types.h"

// The parts of the rider (object paths below the look's object) one body slot dresses.
struct RiderSkinPart {
  Quorvane::ResourcesFramework::SkinType Type = Quorvane::ResourcesFramework::SkinType::None;
  std::vector<std::string> Parts;

  template <class F>
  static void Reflect(F& f) {
    f.Field("Type", &RiderSkinPart::Type).Field("Parts", &RiderSkinPart::Parts);
  }
};
