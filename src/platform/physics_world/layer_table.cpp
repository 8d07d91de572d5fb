/*
 * Keeps the names of the physics layers and turns names into indexes and masks. Names go in
 * through SetName, which keeps layer 0 as "Default" and non-empty names unique, so IndexOf has at
 * most one answer. FromNames builds a table through the same checks.
 */
#include "platform/physics_world/layer_table.h"

#include "platform/log/log.h"

namespace platform {

namespace {

// Name returns a reference, so the empty result needs a string that outlives the call.
const std::string& EmptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

LayerTable::LayerTable() {
  names_[0] = "Default";
}

LayerTable LayerTable::FromNames(const std::vector<std::string>& names) {
  LayerTable table;
  if (names.size() > size_t(kLayerCount)) {
    Log::Warning("layer table: " + std::to_string(names.size()) + " names given, only the first " +
                 std::to_string(kLayerCount) + " are used");
  }
  for (size_t i = 0; i < names.size() && i < size_t(kLayerCount); ++i) {
    // Layer 0 already has its name; an empty entry passed on to SetName would only cause a
    // warning.
    if (i == 0 && (names[0].empty() || names[0] == "Default")) continue;
    if (names[i].empty()) continue;
    table.SetName(int(i), names[i]);
  }
  return table;
}

int LayerTable::IndexOf(std::string_view name) const {
  // Without this, an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

const std::string& LayerTable::Name(int index) const {
  if (index < 0 || index >= kLayerCount) return EmptyName();
  return names_[index];
}

bool LayerTable::SetName(int index, std::string name) {
  if (index < 0 || index >= kLayerCount) {
    Log::Warning("layer table: layer index " + std::to_string(index) + " is outside 0.." +
                 std::to_string(kLayerCount - 1));
    return false;
  }
  if (index == 0 && name != "Default") {
    Log::Warning("layer table: layer 0 is always \"Default\"; \"" + name + "\" ignored");
    return false;
  }
  // An empty name is never found, so several layers can be unnamed. A layer may also be given its
  // own name again.
  int existing = IndexOf(name);
  if (existing >= 0 && existing != index) {
    Log::Warning("layer table: \"" + name + "\" already names layer " + std::to_string(existing) +
                 "; layer " + std::to_string(index) + " left unchanged");
    return false;
  }
  names_[index] = std::move(name);
  return true;
}

LayerMask LayerTable::Mask(std::span<const std::string> names) const {
  LayerMask mask = 0;
  // An unknown name gives index -1, whose bit is 0. Names of layers 0 and 3 give 1 | 8 = 9.
  for (const std::string& name : names) mask |= LayerBit(IndexOf(name));
  return mask;
}

LayerMask LayerTable::Mask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) mask |= LayerBit(IndexOf(name));
  return mask;
}

}  // namespace platform
