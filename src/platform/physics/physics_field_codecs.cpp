#include "platform/physics/physics_field_codecs.h"

#include <nlohmann/json.hpp>

#include "platform/physics_world/layer_table.h"

namespace platform {

bool FieldCodec<LayerMask>::Load(LayerMask& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_number()) {
    uint32_t bits = 0;
    if (!FieldCodec<uint32_t>::Load(bits, j, ctx)) return false;
    out = bits;
    return true;
  }
  if (!j.is_array()) return ctx.WrongType("a list of layer names or a number", j);
  LayerMask mask;
  bool ok = true;
  for (size_t i = 0; i < j.size(); ++i) {
    auto scope = ctx.Index(i);
    if (!j[i].is_string()) {
      ok = ctx.WrongType("a layer name", j[i]);
      continue;
    }
    const std::string& name = j[i].get_ref<const std::string&>();
    int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
      ok = ctx.Error("unknown layer \"" + name + "\"");
      continue;
    }
    mask |= LayerBit(layer);
  }
  out = mask;
  return ok;
}

bool FieldCodec<RotationLock>::Load(RotationLock& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_boolean()) {
    bool all = j.get<bool>();
    out = {all, all, all};
    return true;
  }
  if (!j.is_object()) return ctx.WrongType("true, false or {\"x\", \"y\", \"z\": true/false}", j);
  RotationLock lock = out;
  bool ok = true;
  for (const auto& [key, value] : j.items()) {
    auto scope = ctx.Field(key);
    bool* axis = key == "x" ? &lock.x : key == "y" ? &lock.y : key == "z" ? &lock.z : nullptr;
    if (!axis) {
      ok = ctx.Error("unknown axis (use x, y or z)");
      continue;
    }
    ok = FieldCodec<bool>::Load(*axis, value, ctx) && ok;
  }
  out = lock;
  return ok;
}

}  // namespace platform
