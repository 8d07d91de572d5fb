#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics_world/layer_mask.h"

namespace platform {

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// The mask with only `layer` set; 0 for an index outside 0..31.
inline constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask(1) << layer : 0;
}

// Names of the 32 physics layers. Index 0 is always "Default"; unnamed layers have an empty name.
// The default table names only "Default"; a project names its layers in its physics settings.
class LayerTable {
 public:
  // Only layer 0, "Default", named.
  LayerTable();

  // A table from names by index (an empty entry leaves that layer unnamed). Entries past 32,
  // duplicate names and a renamed layer 0 are reported and skipped.
  static LayerTable FromNames(const std::vector<std::string>& names);

  // Index of the named layer, or -1 when no layer has that name.
  int IndexOf(std::string_view name) const;
  // Name of a layer; empty for unnamed layers and indexes outside 0..31.
  const std::string& Name(int index) const;
  // Renames a layer. Returns false (and reports why) for a bad index, for renaming layer 0 and for
  // a name that another layer already has.
  bool SetName(int index, std::string name);

  // The mask with the bit of every named layer set; names no layer has add nothing.
  LayerMask Mask(std::span<const std::string> names) const;
  LayerMask Mask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kLayerCount> names_;
};

}  // namespace platform
