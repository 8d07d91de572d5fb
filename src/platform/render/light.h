#pragma once

#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/enabled_list.h"

namespace platform {

// The sun: a directional light shining along its object's forward axis, with the ambient
// light that lights faces turned away from it. The render system uses the first enabled light.
class Light final : public Component {
 public:
  ~Light() override;

  // The light of the scene: the enabled light enabled first, or nullptr.
  static Light* Main();

  platform::Color Color() const { return color_; }
  void SetColor(platform::Color color) { color_ = color; }
  // Multiplies the colour.
  float Intensity() const { return intensity_; }
  platform::Color AmbientColor() const { return ambient_; }
  void SetAmbientColor(platform::Color ambient) { ambient_ = ambient; }

  // Where the light travels: the object's forward axis.
  Vector3 Direction() const;
  // Colour times intensity, as the renderer takes it.
  platform::Color LitColor() const;

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("color", &Light::color_)
        .Field("intensity", &Light::intensity_)
        .Field("ambientColor", &Light::ambient_);
  }

 private:
  platform::Color color_ = platform::Color::white();
  float intensity_ = 1.0f;
  platform::Color ambient_{0.4f, 0.4f, 0.45f, 1.0f};
  EnabledSlot slot_;
};

}  // namespace platform
