#pragma once

#include "platform/assets/field_builder.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"

namespace platform {

// Scales a root canvas with the screen so that a layout made for the reference resolution
// keeps its proportions: the scale factor is the geometric blend of screen width / reference
// width and screen height / reference height, weighted by matchWidthOrHeight (0 follows the
// width, 1 the height). Without a scaler a canvas unit is one screen pixel.
class CanvasScaler final : public Component {
 public:
  Vector2 ReferenceResolution() const { return referenceResolution_; }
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
        .Field("matchWidthOrHeight", &CanvasScaler::match_, FieldRange::Between(0, 1));
  }

 private:
  Vector2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 1.0f;
  mutable bool warned_ = false;  // the bad resolution is reported once
};

}  // namespace platform
