#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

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
// type name that read the behaviour's designer fields, and so are the operations that callback
// lists in scene data may name (a component type name and an operation name, per argument list),
// and how data files' layer names become layer indexes.
//
// Registering fills the type's fields from its static Reflect (when it has one) and names it.
// Registering the same type again under its name refills it. A name taken by another type,
// or a second name for a type, is reported and refused (nullptr).
class TypeRegistry {
 public:
  using BehaviourFactory =
      std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& fields)>;
  template <class... Args>
  using BoundMethod = std::function<void(Component& target, const Args&... args)>;
  // Maps a layer name to its index (0..31), or -1 for an unknown name.
  using LayerResolver = std::function<int(std::string_view name)>;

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

  // Lets callback lists with arguments Args name `methodName` on components of the type
  // registered as `typeName`. Each argument list has names of its own; registering a name again
  // replaces its function.
  template <class... Args>
  void RegisterBoundMethod(std::string typeName, std::string methodName,
                           std::type_identity_t<BoundMethod<Args...>> method) {
    boundMethods_[{typeid(BoundMethod<Args...>), std::move(typeName), std::move(methodName)}] =
        std::move(method);
  }
  // Replaces the layer resolver (the physics' registration sets one that reads the current
  // engine's layer table); an empty one leaves only "Default".
  void SetLayerResolver(LayerResolver resolver) { layerResolver_ = std::move(resolver); }
  // The index of the named layer as data files spell it ("Ground"), or -1.
  int LayerIndexOf(std::string_view name) const {
    if (layerResolver_) return layerResolver_(name);
    return name == "Default" ? 0 : -1;
  }

  // The function registered for that type, operation and argument list, or nullptr.
  template <class... Args>
  const BoundMethod<Args...>* FindBoundMethod(const std::string& typeName,
                                              const std::string& methodName) const {
    auto it = boundMethods_.find({typeid(BoundMethod<Args...>), typeName, methodName});
    return it == boundMethods_.end() ? nullptr : std::any_cast<BoundMethod<Args...>>(&it->second);
  }

 private:
  bool Claim(std::unordered_map<std::string, const void*>& names, const std::string& name,
             const void* type, const char* kind);

  std::unordered_map<std::string, const void*> componentNames_;
  std::unordered_map<std::string, const void*> assetNames_;
  std::unordered_map<std::string, BehaviourFactory> behaviours_;
  // Keyed by the argument list (as its function type), the type name and the operation name.
  std::map<std::tuple<std::type_index, std::string, std::string>, std::any> boundMethods_;
  LayerResolver layerResolver_;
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
