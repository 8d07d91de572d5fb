#include "platform/assets/field_codec.h"

#include <cmath>
#include <cstdlib>

#include "platform/assets/asset_path.h"
#include "platform/assets/field_builder.h"
#include "platform/assets/resources.h"

namespace platform {

bool ReportOutsideRange(const nlohmann::json& j, const FieldRange& range, LoadContext& ctx) {
  auto number = [](double v) {
    bool whole = v == std::floor(v) && std::fabs(v) < 1e15;
    return whole ? std::to_string(static_cast<long long>(v)) : nlohmann::json(v).dump();
  };
  std::string allowed;
  if (std::isinf(range.max)) {
    allowed = "at least " + number(range.min);
  } else if (std::isinf(range.min)) {
    allowed = "at most " + number(range.max);
  } else {
    allowed = "between " + number(range.min) + " and " + number(range.max);
  }
  return ctx.Error("value " + j.dump() + " is outside its range: it must be " + allowed);
}

namespace detail {

bool ReadPathRef(const nlohmann::json& j, const char* key, LoadContext& ctx, std::string& path) {
  const std::string expected = std::string("{\"") + key + "\": \"<path>\"}";
  if (!j.is_object() || j.size() != 1 || !j.contains(key) || !j[key].is_string()) {
    return ctx.WrongType(expected, j);
  }
  path = j[key].get<std::string>();
  if (!AssetPath::IsSafe(path)) return ctx.Error("bad asset path \"" + path + "\"");
  return true;
}

bool ReadLocalId(const nlohmann::json& j, LoadContext& ctx, int64_t& id) {
  if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_number_integer()) {
    return ctx.WrongType("{\"ref\": <id>}", j);
  }
  id = j["ref"].get<int64_t>();
  return true;
}

Asset* LoadAssetRef(const nlohmann::json& j, LoadContext& ctx) {
  std::string path;
  if (!ReadPathRef(j, "asset", ctx, path)) return nullptr;
  Asset* asset = Resources::LoadAssetObject(path);
  if (!asset) {
    ctx.Error("no settings asset " + path);
    Resources::ReportMissingReference(path, ".json", ctx);
  }
  return asset;
}

const GameObject* LoadTemplateRef(const nlohmann::json& j, LoadContext& ctx) {
  std::string path;
  if (!ReadPathRef(j, "template", ctx, path)) return nullptr;
  const GameObject* root = Resources::LoadTemplate(path);
  if (!root) ReportNoTemplate(path, ctx);
  return root;
}

bool ReportNoTemplate(const std::string& path, LoadContext& ctx) {
  ctx.Error("no template " + path);
  Resources::ReportMissingReference(path, ".json", ctx);
  return false;
}

bool ReportOutOfRange(const nlohmann::json& j, LoadContext& ctx) {
  return ctx.Error("value " + j.dump() + " is out of range");
}

bool ReportNotWhole(const nlohmann::json& j, LoadContext& ctx) {
  return ctx.Error("expected a whole number, got " + j.dump());
}

bool ReportUnknownName(const nlohmann::json& j, const std::string& typeName,
                       const std::vector<std::string_view>& known, LoadContext& ctx) {
  if (known.empty()) {
    return ctx.Error(typeName + " has no value names; write a number instead of " + j.dump());
  }
  std::string list;
  for (std::string_view name : known) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return ctx.Error("unknown " + typeName + " " + j.dump() + " (known: " + list + ")");
}

}  // namespace detail

namespace {

// Reads a list of exactly `count` numbers; reports the whole value otherwise.
bool ReadNumbers(const nlohmann::json& j, size_t count, float* out, LoadContext& ctx,
                 const char* expected) {
  if (!j.is_array() || j.size() != count) return ctx.WrongType(expected, j);
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return ctx.WrongType(expected, j);
  }
  for (size_t i = 0; i < count; ++i) out[i] = j[i].get<float>();
  return true;
}

// Reads the named members of an object of numbers; members not given keep their value. Keys
// other than `names` are reported.
bool ReadMembers(const nlohmann::json& j,
                 std::initializer_list<std::pair<const char*, float*>> names, LoadContext& ctx,
                 const char* expected) {
  for (const auto& [key, value] : j.items()) {
    bool knownKey = false;
    for (const auto& [name, target] : names) knownKey = knownKey || key == name;
    if (!knownKey || !value.is_number()) return ctx.WrongType(expected, j);
  }
  for (const auto& [name, target] : names) {
    if (auto it = j.find(name); it != j.end()) *target = it->get<float>();
  }
  return true;
}

// Tangents are numbers or "inf" / "-inf" (stepped keys).
bool ReadTangent(const nlohmann::json& j, float& out, LoadContext& ctx) {
  if (j.is_number()) {
    out = j.get<float>();
    return true;
  }
  if (j == "inf" || j == "-inf") {
    out = j == "inf" ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    return true;
  }
  return ctx.WrongType("a number, \"inf\" or \"-inf\"", j);
}

bool ReadKeyframe(const nlohmann::json& j, Keyframe& key, LoadContext& ctx) {
  if (!j.is_object()) return ctx.WrongType("a key {\"time\", \"value\", \"in\", \"out\"}", j);
  bool ok = true;
  for (const auto& [name, value] : j.items()) {
    auto scope = ctx.Field(name);
    if (name == "time") {
      ok = FieldCodec<float>::Load(key.time, value, ctx) && ok;
    } else if (name == "value") {
      ok = FieldCodec<float>::Load(key.value, value, ctx) && ok;
    } else if (name == "in") {
      ok = ReadTangent(value, key.inTangent, ctx) && ok;
    } else if (name == "out") {
      ok = ReadTangent(value, key.outTangent, ctx) && ok;
    } else {
      ok = ctx.Error("unknown member of a curve key");
    }
  }
  return ok;
}

bool ReadWrapMode(const nlohmann::json& j, WrapMode& out, LoadContext& ctx) {
  static constexpr std::pair<std::string_view, WrapMode> kModes[] = {
      {"Clamp", WrapMode::Clamp}, {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong}};
  if (j.is_string()) {
    for (const auto& [name, mode] : kModes) {
      if (name == j.get_ref<const std::string&>()) {
        out = mode;
        return true;
      }
    }
  }
  return ctx.WrongType("\"Clamp\", \"Loop\" or \"PingPong\"", j);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool FieldCodec<bool>::Load(bool& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_boolean()) return ctx.WrongType("true or false", j);
  out = j.get<bool>();
  return true;
}

bool FieldCodec<float>::Load(float& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) return ctx.WrongType("a number", j);
  out = j.get<float>();
  return true;
}

bool FieldCodec<double>::Load(double& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) return ctx.WrongType("a number", j);
  out = j.get<double>();
  return true;
}

bool FieldCodec<std::string>::Load(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_string()) return ctx.WrongType("a string", j);
  out = j.get<std::string>();
  return true;
}

bool FieldCodec<nlohmann::json>::Load(nlohmann::json& out, const nlohmann::json& j, LoadContext&) {
  out = j;
  return true;
}

bool FieldCodec<Ease>::Load(Ease& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_string()) return ctx.WrongType("an ease name such as \"OutQuad\"", j);
  std::optional<Ease> ease = ParseEase(j.get_ref<const std::string&>());
  if (!ease) return ctx.Error("unknown ease " + j.dump());
  out = *ease;
  return true;
}

bool FieldCodec<Vector2>::Load(Vector2& out, const nlohmann::json& j, LoadContext& ctx) {
  constexpr const char* kExpected = "[x, y] or {\"x\", \"y\"}";
  Vector2 v = out;
  if (j.is_array()) {
    float n[2];
    if (!ReadNumbers(j, 2, n, ctx, kExpected)) return false;
    v = {n[0], n[1]};
  } else if (j.is_object()) {
    if (!ReadMembers(j, {{"x", &v.x}, {"y", &v.y}}, ctx, kExpected)) return false;
  } else {
    return ctx.WrongType(kExpected, j);
  }
  out = v;
  return true;
}

bool FieldCodec<Vector3>::Load(Vector3& out, const nlohmann::json& j, LoadContext& ctx) {
  constexpr const char* kExpected = "[x, y, z] or {\"x\", \"y\", \"z\"}";
  Vector3 v = out;
  if (j.is_array()) {
    float n[3];
    if (!ReadNumbers(j, 3, n, ctx, kExpected)) return false;
    v = {n[0], n[1], n[2]};
  } else if (j.is_object()) {
    if (!ReadMembers(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, ctx, kExpected)) return false;
  } else {
    return ctx.WrongType(kExpected, j);
  }
  out = v;
  return true;
}

bool FieldCodec<Quaternion>::Load(Quaternion& out, const nlohmann::json& j, LoadContext& ctx) {
  constexpr const char* kExpected =
      "Euler degrees [x, y, z] or {\"x\", \"y\", \"z\"}, or a quaternion [x, y, z, w] or "
      "{\"x\", \"y\", \"z\", \"w\"}";
  bool quaternion = (j.is_array() && j.size() == 4) || (j.is_object() && j.contains("w"));
  if (!quaternion) {
    Vector3 euler;
    if (j.is_array()) {
      float n[3];
      if (!ReadNumbers(j, 3, n, ctx, kExpected)) return false;
      euler = {n[0], n[1], n[2]};
    } else if (j.is_object()) {
      if (!ReadMembers(j, {{"x", &euler.x}, {"y", &euler.y}, {"z", &euler.z}}, ctx, kExpected)) {
        return false;
      }
    } else {
      return ctx.WrongType(kExpected, j);
    }
    out = Quaternion::Euler(euler);
    return true;
  }
  float n[4] = {0, 0, 0, 0};
  if (j.is_array()) {
    if (!ReadNumbers(j, 4, n, ctx, kExpected)) return false;
  } else if (!ReadMembers(j, {{"x", &n[0]}, {"y", &n[1]}, {"z", &n[2]}, {"w", &n[3]}}, ctx,
                          kExpected)) {
    return false;
  }
  float lengthSquared = n[0] * n[0] + n[1] * n[1] + n[2] * n[2] + n[3] * n[3];
  if (!(lengthSquared > 1e-12f) || !std::isfinite(lengthSquared)) {
    return ctx.Error("quaternion " + j.dump() + " has no direction");
  }
  out = Quaternion::Normalize({n[0], n[1], n[2], n[3]});
  return true;
}

bool FieldCodec<Color>::Load(Color& out, const nlohmann::json& j, LoadContext& ctx) {
  constexpr const char* kExpected =
      "[r, g, b], [r, g, b, a], {\"r\", \"g\", \"b\", \"a\"} or \"#RRGGBB(AA)\"";
  Color c = out;
  if (j.is_array()) {
    float n[4] = {0, 0, 0, 1};
    if (!ReadNumbers(j, j.size() == 3 ? 3 : 4, n, ctx, kExpected)) return false;
    c = {n[0], n[1], n[2], n[3]};
  } else if (j.is_object()) {
    if (!ReadMembers(j, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, ctx, kExpected)) {
      return false;
    }
  } else if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
      return ctx.WrongType(kExpected, j);
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
      int high = HexDigit(text[i + 1]);
      int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return ctx.WrongType(kExpected, j);
      bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    c = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  } else {
    return ctx.WrongType(kExpected, j);
  }
  out = c;
  return true;
}

bool FieldCodec<AnimationCurve>::Load(AnimationCurve& out, const nlohmann::json& j,
                                      LoadContext& ctx) {
  const nlohmann::json* keys = &j;
  WrapMode pre = WrapMode::Clamp;
  WrapMode post = WrapMode::Clamp;
  bool ok = true;
  if (j.is_object()) {
    static const nlohmann::json kNoKeys = nlohmann::json::array();
    keys = &kNoKeys;
    for (const auto& [name, value] : j.items()) {
      auto scope = ctx.Field(name);
      if (name == "keys") {
        keys = &value;
      } else if (name == "preWrapMode") {
        ok = ReadWrapMode(value, pre, ctx) && ok;
      } else if (name == "postWrapMode") {
        ok = ReadWrapMode(value, post, ctx) && ok;
      } else {
        ok = ctx.Error("unknown member of a curve");
      }
    }
  }
  if (!keys->is_array()) return ctx.WrongType("a list of keys", *keys);
  std::vector<Keyframe> frames;
  for (size_t i = 0; i < keys->size(); ++i) {
    auto scope = ctx.Index(i);
    Keyframe key;
    if (ReadKeyframe((*keys)[i], key, ctx)) {
      frames.push_back(key);
    } else {
      ok = false;
    }
  }
  AnimationCurve curve(std::move(frames));
  curve.SetPreWrapMode(pre);
  curve.SetPostWrapMode(post);
  out = std::move(curve);
  return ok;
}

bool FieldCodec<const GameObject*>::Load(const GameObject*& out, const nlohmann::json& j,
                                         LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  const GameObject* root = detail::LoadTemplateRef(j, ctx);
  if (!root) return false;
  out = root;
  return true;
}

}  // namespace platform
