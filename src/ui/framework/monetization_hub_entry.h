#pragma once

#include <string>

#include "platform/math/color.h"

// One button of the hub: its label and the class name of the screen or popup it opens.
struct MonetizationHubEntry {
  std::string Label;
  std::string ScreenName;
  platform::Color ButtonColor{0.25f, 0.45f, 0.85f, 1.0f};

  template <class F>
  static void Reflect(F& f) {
    f.Field("Label", &MonetizationHubEntry::Label)
        .Field("ScreenName", &MonetizationHubEntry::ScreenName)
        .Field("ButtonColor", &MonetizationHubEntry::ButtonColor);
  }
};
