#include "platform/assets/type_registry.h"

#include "platform/log/log.h"

namespace platform {

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

bool TypeRegistry::Claim(std::unordered_map<std::string, const void*>& names,
                         const std::string& name, const void* type, const char* kind) {
  auto it = names.find(name);
  if (it != names.end()) {
    if (it->second == type) return true;
    Log::Error(std::string("Another ") + kind + " type is already registered as " + name);
    return false;
  }
  for (const auto& [otherName, otherType] : names) {
    if (otherType == type) {
      Log::Error(std::string("The ") + kind + " type registered as " + otherName +
                 " can't be registered again as " + name);
      return false;
    }
  }
  names.emplace(name, type);
  return true;
}

void TypeRegistry::RegisterStateBehaviour(std::string name, BehaviourFactory factory) {
  behaviours_[std::move(name)] = std::move(factory);
}

const TypeRegistry::BehaviourFactory* TypeRegistry::FindStateBehaviour(
    std::string_view name) const {
  auto it = behaviours_.find(std::string(name));
  return it == behaviours_.end() ? nullptr : &it->second;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
  auto it = componentNames_.find(std::string(name));
  return it == componentNames_.end() ? nullptr : static_cast<const ComponentType*>(it->second);
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
  auto it = assetNames_.find(std::string(name));
  return it == assetNames_.end() ? nullptr : static_cast<const AssetType*>(it->second);
}

}  // namespace platform
