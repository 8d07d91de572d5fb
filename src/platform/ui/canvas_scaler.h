#pragma once

#include "platform/assets/enum_names.h"
#include "platform/assets/field_builder.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"

namespace platform {

// How a CanvasScaler turns the screen's size into its scale factor.
//   MatchWidthOrHeight: the geometric blend of screen width / reference width and screen
//     height / reference height, weighted by matchWidthOrHeight (0 the width, 1 the height).
//   Expand: the smaller of the two ratios, so the canvas is at least the reference resolution
//     on both axes: a layout made for it fits whole on every screen shape (a wider screen adds
//     room at the sides, a taller one above and below).
//   Shrink: the larger of the two ratios (the canvas is at most the reference resolution).
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

template <>
struct EnumNames<ScreenMatchMode> {
  static constexpr EnumName<ScreenMatchMode> kNames[] = {
      {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
      {"Expand", ScreenMatchMode::Expand},
      {"Shrink", ScreenMatchMode::Shrink}};
};

// Scales a root canvas with the screen so that a layout made for the reference resolution
// keeps its proportions (see ScreenMatchMode). Without a scaler a canvas unit is one screen
// pixel.
class CanvasScaler final : public Component {
 public:
  void SetMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  float MatchWidthOrHeight() const { return match_; }
  // Clamped to [0, 1].
  void SetMatchWidthOrHeight(float match);

  // The factor for a screen of that size; 1 (with a warning) for a reference resolution that
  // is not positive.
  float ScaleFactorFor(Vector2 screenSize) const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("screenMatchMode", &CanvasScaler::matchMode_)
        .Field("matchWidthOrHeight", &CanvasScaler::match_, FieldRange::Between(0, 1));
  }

 private:
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  Vector2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 1.0f;
  mutable bool warned_ = false;  // the bad resolution is reported once
};

}  // namespace platform
