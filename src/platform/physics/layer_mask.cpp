#include "platform/physics_world/layer_mask.h"

#include "platform/physics/physics_settings.h"

namespace platform {

int LayerMask::NameToLayer(std::string_view name) {
  return PhysicsSettings::Active().layers.IndexOf(name);
}

std::string LayerMask::LayerToName(int layer) {
  return PhysicsSettings::Active().layers.Name(layer);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return PhysicsSettings::Active().layers.Mask(names);
}

LayerMask LayerMask::GetMask(std::span<const std::string> names) {
  return PhysicsSettings::Active().layers.Mask(names);
}

}  // namespace platform
