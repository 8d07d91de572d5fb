#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/assets/asset_type.h"
#include "platform/assets/field_builder.h"
#include "platform/scene/component.h"

namespace platform {

class StateMachineBehaviour;

// Component and settings asset types by the names data files use. Types are registered by
// explicit calls, one register function per area:
//
//   void RegisterGameTypes(platform::TypeRegistry& r) {
//     r.RegisterComponent<LevelBase>("LevelBase");
//     r.RegisterAsset<LevelsSettings>("LevelsSettings");
//   }
//
// State behaviours (code attached to animator states) are registered here too, as factories by
// type name that read the behaviour's designer fields.
//
// Registering fills the type's fields from its static Reflect (when it has one) and names it.
// Registering the same type again under its name refills it. A name taken by another type,
// or a second name for a type, is reported and refused (nullptr).
class TypeRegistry {
 public:
  using BehaviourFactory =
      std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& fields)>;

  // The registry the loader uses; empty until the app or a test fixture registers types.
  static TypeRegistry& Global();

  template <class T>
  ComponentType* RegisterComponent(std::string name);
  template <class T>
  AssetType* RegisterAsset(std::string name);

  // Registering a name again replaces its factory.
  void RegisterStateBehaviour(std::string name, BehaviourFactory factory);

  const ComponentType* FindComponent(std::string_view name) const;
  const AssetType* FindAsset(std::string_view name) const;
  // The factory of that state behaviour type, or nullptr.
  const BehaviourFactory* FindStateBehaviour(std::string_view name) const;

 private:
  bool Claim(std::unordered_map<std::string, const void*>& names, const std::string& name,
             const void* type, const char* kind);

  std::unordered_map<std::string, const void*> componentNames_;
  std::unordered_map<std::string, const void*> assetNames_;
  std::unordered_map<std::string, BehaviourFactory> behaviours_;
};

template <class T>
ComponentType* TypeRegistry::RegisterComponent(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "RegisterComponent needs a Component type");
  ComponentType& type = MutableComponentTypeOf<T>();
  if (!Claim(componentNames_, name, &type, "component")) return nullptr;
  FieldBuilder<T> builder;
  ReflectInto(builder);
  type.name = std::move(name);
  type.fields.clear();
  for (const auto& entry : builder.Entries()) {
    FieldInfo field;
    field.name = entry.name;
    field.load = [load = entry.load](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      load(static_cast<T&>(c), j, ctx);
    };
    if (entry.remap) {
      field.remap = [remap = entry.remap](Component& c, const RefRemap& r) {
        remap(static_cast<T&>(c), r);
      };
    }
    type.fields.push_back(std::move(field));
  }
  return &type;
}

template <class T>
AssetType* TypeRegistry::RegisterAsset(std::string name) {
  static_assert(std::is_base_of_v<Asset, T>, "RegisterAsset needs an Asset type");
  AssetType& type = MutableAssetTypeOf<T>();
  if (!Claim(assetNames_, name, &type, "settings asset")) return nullptr;
  FieldBuilder<T> builder;
  ReflectInto(builder);
  type.name = std::move(name);
  type.fields.clear();
  for (const auto& entry : builder.Entries()) {
    type.fields.push_back(
        {entry.name, [load = entry.load](Asset& a, const nlohmann::json& j, LoadContext& ctx) {
           load(static_cast<T&>(a), j, ctx);
         }});
  }
  return &type;
}

}  // namespace platform
