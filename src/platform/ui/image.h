#pragma once

#include "platform/assets/field_builder.h"
#include "platform/ui/graphic.h"

namespace platform {

class Sprite;

// Draws a sprite (or a plain rectangle of its colour when it has none) over its rectangle,
// tinted by its colour. A filled image shows the part given by its fill amount.
class Image final : public Graphic {
 public:
  const platform::Sprite* Sprite() const { return sprite_; }
  void SetSprite(const platform::Sprite* sprite) { sprite_ = sprite; }
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  ImageFillMethod FillMethod() const { return fillMethod_; }
  void SetFillMethod(ImageFillMethod method) { fillMethod_ = method; }
  float FillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);
  // See ImageFillMethod for what each origin means.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  void FillDrawCommand(UIDrawCommand& command) const override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("sprite", &Image::sprite_)
        .Field("color", &Image::color_)
        .Field("raycastTarget", &Image::raycastTarget_)
        .Field("type", &Image::type_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_, FieldRange::Between(0, 1))
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("preserveAspect", &Image::preserveAspect_);
  }

 private:
  const platform::Sprite* sprite_ = nullptr;
  ImageType type_ = ImageType::Simple;
  ImageFillMethod fillMethod_ = ImageFillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace platform
