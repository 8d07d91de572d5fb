#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/enum_names.h"
#include "platform/assets/load_context.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/scene.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/easing.h"

namespace platform {

// How one field type of designer data is read from JSON and how the objects it refers to are
// pointed at the copies when an object tree is cloned. Every codec has:
//   static bool Load(M& out, const nlohmann::json& j, LoadContext& ctx);
//     reads j into out; on bad data reports through ctx and returns false, leaving out (or the
//     parts that could not be read) as they were
//   static void Remap(M& value, const RefRemap& remap);   // no-op unless M holds Ref<>s
//   static bool HasRefs();                                // whether Remap does anything
// Give a new field type a codec by specialising FieldCodec in a header that the registering
// .cpp includes; derive from PlainFieldCodec when the type holds no Ref<>s.
template <class>
inline constexpr bool kNoFieldCodec = false;

template <class M>
struct FieldCodec {
  static_assert(kNoFieldCodec<M>,
                "no FieldCodec for this field type: give it a static Reflect, specialise "
                "FieldCodec, or use Ref<T> for objects of the same file");
};

struct PlainFieldCodec {
  template <class M>
  static void Remap(M&, const RefRemap&) {}
  static bool HasRefs() { return false; }
};

namespace detail {

template <class T>
std::string TypeNameOf() {
  if constexpr (std::is_base_of_v<Component, T>) {
    return ComponentTypeOf<T>().name;
  } else {
    return DemangledName(typeid(T).name());
  }
}

// {"<key>": "<path>"} with a safe asset path; false (reported) otherwise.
bool ReadPathRef(const nlohmann::json& j, const char* key, LoadContext& ctx, std::string& path);
// {"ref": <id>}; false (reported) otherwise.
bool ReadLocalId(const nlohmann::json& j, LoadContext& ctx, int64_t& id);
// The settings asset named by {"asset": path}; nullptr (reported) when there is none.
Asset* LoadAssetRef(const nlohmann::json& j, LoadContext& ctx);
// The template named by {"template": path}; nullptr (reported) when there is none.
const GameObject* LoadTemplateRef(const nlohmann::json& j, LoadContext& ctx);
// Reports a reference to the template at `path` that found none.
bool ReportNoTemplate(const std::string& path, LoadContext& ctx);
bool ReportOutOfRange(const nlohmann::json& j, LoadContext& ctx);
bool ReportNotWhole(const nlohmann::json& j, LoadContext& ctx);
bool ReportUnknownName(const nlohmann::json& j, const std::string& typeName,
                       const std::vector<std::string_view>& known, LoadContext& ctx);

template <class T>
T* TypedAsset(Asset* asset, LoadContext& ctx) {
  if (!asset) return nullptr;
  if (auto* typed = dynamic_cast<T*>(asset)) return typed;
  ctx.Error(asset->Path() + " is a " + DemangledName(typeid(*asset).name()) + ", not a " +
            TypeNameOf<T>());
  return nullptr;
}

// The T that a local id names: the object or component itself, the T component on a named
// object, or the object of a named component when T is GameObject.
template <class T>
T* ResolveLocal(Object* target, int64_t id, LoadContext& ctx) {
  if (auto* typed = dynamic_cast<T*>(target)) return typed;
  auto* object = dynamic_cast<GameObject*>(target);
  auto* component = dynamic_cast<Component*>(target);
  if constexpr (std::is_same_v<T, GameObject>) {
    if (component) return component->gameObject();
  } else if constexpr (std::is_base_of_v<Component, T>) {
    if (object) {
      if (T* found = object->GetComponent<T>()) return found;
      ctx.Error("object " + object->Name() + " (id " + std::to_string(id) + ") has no " +
                TypeNameOf<T>());
      return nullptr;
    }
  }
  std::string actual = object      ? std::string("an object")
                       : component ? "a " + component->Type().name
                                   : "a " + DemangledName(typeid(*target).name());
  ctx.Error("id " + std::to_string(id) + " is " + actual + ", not a " + TypeNameOf<T>());
  return nullptr;
}

}  // namespace detail

// Scalars. Integers accept whole numbers in the type's range (3.0 reads as 3).
template <>
struct FieldCodec<bool> : PlainFieldCodec {
  static bool Load(bool& out, const nlohmann::json& j, LoadContext& ctx);
};

template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldCodec<M> : PlainFieldCodec {
  static bool Load(M& out, const nlohmann::json& j, LoadContext& ctx) {
    using Limits = std::numeric_limits<M>;
    if (j.is_number_unsigned()) {
      uint64_t v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(Limits::max())) return detail::ReportOutOfRange(j, ctx);
      out = static_cast<M>(v);
      return true;
    }
    if (j.is_number_integer()) {
      int64_t v = j.get<int64_t>();
      bool fits = v < 0 ? std::is_signed_v<M> && v >= static_cast<int64_t>(Limits::min())
                        : static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max());
      if (!fits) return detail::ReportOutOfRange(j, ctx);
      out = static_cast<M>(v);
      return true;
    }
    if (j.is_number_float()) {
      double d = j.get<double>();
      if (!std::isfinite(d) || d != std::trunc(d)) return detail::ReportNotWhole(j, ctx);
      if (d < static_cast<double>(Limits::min()) || d >= static_cast<double>(Limits::max()) + 1.0) {
        return detail::ReportOutOfRange(j, ctx);
      }
      out = static_cast<M>(d);
      return true;
    }
    return ctx.WrongType("a whole number", j);
  }
};

template <>
struct FieldCodec<float> : PlainFieldCodec {
  static bool Load(float& out, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<double> : PlainFieldCodec {
  static bool Load(double& out, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<std::string> : PlainFieldCodec {
  static bool Load(std::string& out, const nlohmann::json& j, LoadContext& ctx);
};
// Raw JSON, kept as written (for data read later by its owner).
template <>
struct FieldCodec<nlohmann::json> : PlainFieldCodec {
  static bool Load(nlohmann::json& out, const nlohmann::json& j, LoadContext& ctx);
};

// Enumerations: a number, or a name when the enum has EnumNames.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> : PlainFieldCodec {
  static bool Load(E& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number()) {
      std::underlying_type_t<E> value{};
      if (!FieldCodec<std::underlying_type_t<E>>::Load(value, j, ctx)) return false;
      out = static_cast<E>(value);
      return true;
    }
    if (!j.is_string()) return ctx.WrongType("a number or a name", j);
    std::vector<std::string_view> known;
    if constexpr (NamedEnum<E>) {
      const std::string& name = j.get_ref<const std::string&>();
      for (const EnumName<E>& entry : EnumNames<E>::kNames) {
        if (entry.name == name) {
          out = entry.value;
          return true;
        }
        known.push_back(entry.name);
      }
    }
    return detail::ReportUnknownName(j, detail::TypeNameOf<E>(), known, ctx);
  }
};

// Easing by name ("OutQuad").
template <>
struct FieldCodec<Ease> : PlainFieldCodec {
  static bool Load(Ease& out, const nlohmann::json& j, LoadContext& ctx);
};

// Math and colour. Vectors: [x, y(, z)] or {"x": .., "y": ..} (missing members keep their
// value). Rotations: Euler degrees [x, y, z] or {"x", "y", "z"}, or a quaternion [x, y, z, w]
// or {"x", "y", "z", "w"}. Colours: [r, g, b(, a)], {"r", "g", "b", "a"} or "#RRGGBB(AA)".
template <>
struct FieldCodec<Vector2> : PlainFieldCodec {
  static bool Load(Vector2& out, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Vector3> : PlainFieldCodec {
  static bool Load(Vector3& out, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Quaternion> : PlainFieldCodec {
  static bool Load(Quaternion& out, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> : PlainFieldCodec {
  static bool Load(Color& out, const nlohmann::json& j, LoadContext& ctx);
};

// Designer curves: a list of keys {"time", "value", "in", "out"} (tangents may be "inf" or
// "-inf" for stepped keys), or {"keys": [...], "preWrapMode": "Loop", "postWrapMode": ...}.
template <>
struct FieldCodec<AnimationCurve> : PlainFieldCodec {
  static bool Load(AnimationCurve& out, const nlohmann::json& j, LoadContext& ctx);
};

// Containers. A list replaces the whole container; an element that can't be read keeps its
// default so the other indexes stay in place.
template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
  static bool Load(std::vector<T, A>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.WrongType("a list", j);
    std::vector<T, A> loaded;
    loaded.reserve(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
      auto scope = ctx.Index(i);
      T element{};
      ok = FieldCodec<T>::Load(element, j[i], ctx) && ok;
      loaded.push_back(std::move(element));
    }
    out = std::move(loaded);
    return ok;
  }
  static void Remap(std::vector<T, A>& value, const RefRemap& remap) {
    for (auto&& element : value) FieldCodec<T>::Remap(element, remap);
  }
  static bool HasRefs() { return FieldCodec<T>::HasRefs(); }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static bool Load(std::array<T, N>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.WrongType("a list of " + std::to_string(N), j);
    bool ok = true;
    if (j.size() != N) {
      ok = ctx.Error("expected " + std::to_string(N) + " items, got " + std::to_string(j.size()));
    }
    for (size_t i = 0; i < N && i < j.size(); ++i) {
      auto scope = ctx.Index(i);
      ok = FieldCodec<T>::Load(out[i], j[i], ctx) && ok;
    }
    return ok;
  }
  static void Remap(std::array<T, N>& value, const RefRemap& remap) {
    for (T& element : value) FieldCodec<T>::Remap(element, remap);
  }
  static bool HasRefs() { return FieldCodec<T>::HasRefs(); }
};

// Maps with string keys, from a JSON object.
template <class Map>
struct StringMapFieldCodec {
  using Value = typename Map::mapped_type;
  static bool Load(Map& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) return ctx.WrongType("an object", j);
    Map loaded;
    bool ok = true;
    for (const auto& [key, item] : j.items()) {
      auto scope = ctx.Key(key);
      Value value{};
      ok = FieldCodec<Value>::Load(value, item, ctx) && ok;
      loaded.emplace(key, std::move(value));
    }
    out = std::move(loaded);
    return ok;
  }
  static void Remap(Map& value, const RefRemap& remap) {
    for (auto& entry : value) FieldCodec<Value>::Remap(entry.second, remap);
  }
  static bool HasRefs() { return FieldCodec<Value>::HasRefs(); }
};
template <class T, class C, class A>
struct FieldCodec<std::map<std::string, T, C, A>>
    : StringMapFieldCodec<std::map<std::string, T, C, A>> {};
template <class T, class H, class E, class A>
struct FieldCodec<std::unordered_map<std::string, T, H, E, A>>
    : StringMapFieldCodec<std::unordered_map<std::string, T, H, E, A>> {};

// null for none.
template <class T>
struct FieldCodec<std::optional<T>> {
  static bool Load(std::optional<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    T value{};
    if (!FieldCodec<T>::Load(value, j, ctx)) return false;
    out = std::move(value);
    return true;
  }
  static void Remap(std::optional<T>& value, const RefRemap& remap) {
    if (value) FieldCodec<T>::Remap(*value, remap);
  }
  static bool HasRefs() { return FieldCodec<T>::HasRefs(); }
};

// An object or component of the same file: {"ref": <id>}, null for none. A component handle
// given the id of an object takes that object's T component. On Instantiate the handle is
// pointed at the copy. A handle to a settings asset reads {"asset": "<path>"} instead.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Load(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out.Reset();
      return true;
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
      T* asset = detail::TypedAsset<T>(detail::LoadAssetRef(j, ctx), ctx);
      if (!asset) return false;
      out = Ref<T>(asset);
    } else {
      int64_t id = 0;
      if (!detail::ReadLocalId(j, ctx, id)) return false;
      Object* target = ctx.FindLocal(id);
      if (!target) return ctx.Error("no object or component with id " + std::to_string(id));
      T* resolved = detail::ResolveLocal<T>(target, id, ctx);
      if (!resolved) return false;
      out = Ref<T>(resolved);
    }
    return true;
  }
  static void Remap(Ref<T>& value, const RefRemap& remap) { remap.Apply(value); }
  static bool HasRefs() { return !std::is_base_of_v<Asset, T>; }
};

// A settings asset by path: {"asset": "Settings/GameSettings"}, null for none. The asset lives
// as long as the resources (until Resources::Clear).
template <class T>
requires std::is_base_of_v<Asset, std::remove_const_t<T>>
struct FieldCodec<T*> : PlainFieldCodec {
  static bool Load(T*& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    T* asset = detail::TypedAsset<std::remove_const_t<T>>(detail::LoadAssetRef(j, ctx), ctx);
    if (!asset) return false;
    out = asset;
    return true;
  }
};

// A template by path: {"template": "Prefabs/Bullet"}, null for none; the prototype's root
// (instantiate it to use it), kept until Resources::Clear. Copies are not remapped.
template <>
struct FieldCodec<const GameObject*> : PlainFieldCodec {
  static bool Load(const GameObject*& out, const nlohmann::json& j, LoadContext& ctx);
};

// The T component on the root of a template: {"template": "Prefabs/Bullet"}.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<const T*> : PlainFieldCodec {
  static bool Load(const T*& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    const GameObject* root = detail::LoadTemplateRef(j, ctx);
    if (!root) return false;
    const T* component = root->GetComponent<T>();
    if (!component)
      return ctx.Error("template " + root->Name() + " has no " + detail::TypeNameOf<T>() +
                       " on its root");
    out = component;
    return true;
  }
};

}  // namespace platform
