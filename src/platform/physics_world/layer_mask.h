#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A set of physics layers, one bit per layer (bit i set: layer i included). Converts to and from
// its bits, so masks combine with the usual bit operators.
//
// The static functions answer by the project's layer names (PhysicsSettings::Active(): the
// "Settings/PhysicsSettings" asset when there is one, else the default table).
struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t bits) : value(bits) {}
  constexpr operator uint32_t() const { return value; }
  constexpr LayerMask& operator|=(uint32_t bits) {
    value |= bits;
    return *this;
  }
  constexpr LayerMask& operator&=(uint32_t bits) {
    value &= bits;
    return *this;
  }
  constexpr LayerMask& operator^=(uint32_t bits) {
    value ^= bits;
    return *this;
  }

  // Index of the named layer, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Name of a layer; empty for unnamed layers and indexes outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; names that no layer has add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static LayerMask GetMask(std::span<const std::string> names);
};

}  // namespace platform
