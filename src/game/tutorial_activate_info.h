#pragma once

#include "game/tutorial_control_type.h"
#include "game/tutorial_type.h"
#include "platform/assets/field_builder.h"

// A tutorial hint request.
struct TutorialActivateInfo {
  ::TutorialType TutorialType = ::TutorialType::Railing;
  float TimeScale = 1.0f;
  bool ShouldBlockTouches = false;
  TutorialControlType ControlType = TutorialControlType::Automatic;

  template <class F>
  static void Reflect(F& f) {
    f.Field("TutorialType", &TutorialActivateInfo::TutorialType)
        .Field("TimeScale", &TutorialActivateInfo::TimeScale, platform::FieldRange::Between(0, 100))
        .Field("ShouldBlockTouches", &TutorialActivateInfo::ShouldBlockTouches)
        .Field("ControlType", &TutorialActivateInfo::ControlType);
  }
};
