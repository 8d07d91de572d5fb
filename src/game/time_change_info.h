#pragma once

#include "platform/assets/field_builder.h"

// A target time scale and the real-time seconds of the blend to it.
struct TimeChangeInfo {
  float TimeScale = 1.0f;
  float SwitchDuration = 0.0f;

  template <class F>
  static void Reflect(F& f) {
    f.Field("TimeScale", &TimeChangeInfo::TimeScale, platform::FieldRange::Between(0, 100))
        .Field("SwitchDuration", &TimeChangeInfo::SwitchDuration,
               platform::FieldRange::Between(0, 3600));
  }
};
