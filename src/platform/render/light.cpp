#include "platform/render/light.h"

#include "platform/engine/engine.h"
#include "platform/scene/transform.h"

namespace platform {

Light::~Light() {
  slot_.Leave();
}

Light* Light::Main() {
  Light* first = nullptr;
  for (Light* light : EnabledInScene<Light>()) {
    if (!first || light->slot_.order < first->slot_.order) first = light;
  }
  return first;
}

Vector3 Light::Direction() const {
  return transform()->Forward();
}

Color Light::LitColor() const {
  float i = intensity_ > 0.0f ? intensity_ : 0.0f;
  return {color_.r * i, color_.g * i, color_.b * i, 1.0f};
}

void Light::OnEnable() {
  gameObject()->GetScene().Enabled<Light>().Add(this, slot_);
}

void Light::OnDisable() {
  slot_.Leave();
}

}  // namespace platform
