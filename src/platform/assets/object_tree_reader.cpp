#include "platform/assets/object_tree_reader.h"

#include "platform/assets/asset_loader.h"
#include "platform/assets/asset_path.h"
#include "platform/assets/field_builder.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"

namespace platform {

namespace {

constexpr int kLayerSlots = 32;

std::string ChildPath(const std::string& parentPath, const std::string& name) {
  if (parentPath.empty()) return name;
  return name.empty() ? parentPath : parentPath + "/" + name;
}

bool ReadId(const nlohmann::json& value, Object* target, LoadContext& ctx) {
  int64_t id = 0;
  if (!FieldCodec<int64_t>::Load(id, value, ctx)) return false;
  return ctx.AddLocal(id, target);
}

bool ReadLayer(const nlohmann::json& value, int& layer, LoadContext& ctx) {
  if (value.is_string()) {
    int index = TypeRegistry::Global().LayerIndexOf(value.get_ref<const std::string&>());
    if (index < 0) return ctx.Error("unknown layer " + value.dump());
    layer = index;
    return true;
  }
  int index = 0;
  if (!value.is_number()) return ctx.WrongType("a layer name or number", value);
  if (!FieldCodec<int>::Load(index, value, ctx)) return false;
  if (index < 0 || index >= kLayerSlots)
    return ctx.Error("layer " + value.dump() + " is not 0..31");
  layer = index;
  return true;
}

Component* FirstComponentNamed(const GameObject& object, const std::string& typeName) {
  for (const auto& c : object.Components()) {
    if (c->Type().name == typeName) return c.get();
  }
  return nullptr;
}

}  // namespace

GameObject* ObjectTreeReader::AddRoot(const nlohmann::json& node, const std::string& defaultName,
                                      const std::function<void(GameObject*)>& onCreated) {
  return CreateNode(node, nullptr, "", defaultName, onCreated);
}

const GameObject* ObjectTreeReader::NestedTemplate(const nlohmann::json& value) {
  if (!value.is_string()) {
    ctx_.WrongType("a template path", value);
    return nullptr;
  }
  const std::string& path = value.get_ref<const std::string&>();
  if (!AssetPath::IsSafe(path)) {
    ctx_.Error("bad asset path " + value.dump());
    return nullptr;
  }
  if (AssetLoader::IsLoadingTemplate(path)) {
    ctx_.Error("template " + path + " would contain itself");
    return nullptr;
  }
  const GameObject* prototype = Resources::LoadTemplate(path);
  if (!prototype) {
    ctx_.Error("no template " + path);
    Resources::ReportMissingReference(path, ".json", ctx_);
  }
  return prototype;
}

GameObject* ObjectTreeReader::CreateNode(const nlohmann::json& node, Transform* parent,
                                         const std::string& parentPath,
                                         const std::string& defaultName,
                                         const std::function<void(GameObject*)>& onCreated) {
  if (!node.is_object()) {
    ctx_.WrongType("an object", node);
    return nullptr;
  }
  std::string name = defaultName;
  LoadContext::ObjectScope objectScope(ctx_, ChildPath(parentPath, name));
  auto nameIt = node.find("name");
  if (nameIt != node.end()) {
    auto scope = ctx_.Field("name");
    FieldCodec<std::string>::Load(name, *nameIt, ctx_);
  }
  std::string path = ChildPath(parentPath, name);
  ctx_.SetObjectPath(path);

  const GameObject* prototype = nullptr;
  auto templateIt = node.find("template");
  if (templateIt != node.end()) {
    auto scope = ctx_.Field("template");
    prototype = NestedTemplate(*templateIt);
  }
  GameObject* object = nullptr;
  bool active = true;
  if (prototype) {
    if (nameIt == node.end()) name = prototype->Name();
    path = ChildPath(parentPath, name);
    ctx_.SetObjectPath(path);
    active = prototype->ActiveSelf();
    // The copy is made switched off so that nothing in it wakes before the whole file is read.
    // Prototypes never run, so flipping the flag on one for the copy is invisible.
    auto* source = const_cast<GameObject*>(prototype);
    source->SetActive(false);
    object = scene_.Instantiate(*source, parent);
    source->SetActive(active);
    object->SetName(name);
  } else {
    object = scene_.CreateGameObject(name, parent);
    if (!parent) object->SetActive(false);
  }
  if (onCreated) onCreated(object);

  for (const auto& [key, value] : node.items()) {
    auto scope = ctx_.Field(key);
    ReadNodeKey(*object, key, value, active);
  }
  if (auto it = node.find("overrides"); it != node.end()) {
    if (prototype) {
      overrides_.push_back({Ref<GameObject>(object), &*it, path});
    } else if (templateIt == node.end()) {
      auto scope = ctx_.Field("overrides");
      ctx_.Error("overrides apply only to a placed template");
    }
  }
  if (auto it = node.find("components"); it != node.end()) {
    auto scope = ctx_.Field("components");
    ReadComponents(*object, *it, path);
  }
  if (auto it = node.find("children"); it != node.end()) {
    auto scope = ctx_.Field("children");
    if (!it->is_array()) {
      ctx_.WrongType("a list of objects", *it);
    } else {
      for (size_t i = 0; i < it->size(); ++i) {
        auto indexScope = ctx_.Index(i);
        CreateNode((*it)[i], object->transform(), path, "GameObject", {});
      }
    }
  }
  if (parent) {
    object->SetActive(active);
  } else {
    roots_.push_back({Ref<GameObject>(object), active});
  }
  return object;
}

void ObjectTreeReader::ReadNodeKey(GameObject& object, const std::string& key,
                                   const nlohmann::json& value, bool& active) {
  Transform& t = *object.transform();
  if (key == "name" || key == "template" || key == "overrides" || key == "components" ||
      key == "children") {
    return;  // read by CreateNode
  }
  if (key == "active") {
    FieldCodec<bool>::Load(active, value, ctx_);
  } else if (key == "layer") {
    int layer = object.Layer();
    if (ReadLayer(value, layer, ctx_)) object.SetLayer(layer);
  } else if (key == "position") {
    Vector3 position = t.LocalPosition();
    if (FieldCodec<Vector3>::Load(position, value, ctx_)) t.SetLocalPosition(position);
  } else if (key == "rotation") {
    Quaternion rotation = t.LocalRotation();
    if (FieldCodec<Quaternion>::Load(rotation, value, ctx_)) t.SetLocalRotation(rotation);
  } else if (key == "scale") {
    Vector3 scale = t.LocalScale();
    if (FieldCodec<Vector3>::Load(scale, value, ctx_)) t.SetLocalScale(scale);
  } else if (key == "id") {
    ReadId(value, &object, ctx_);
  } else {
    ctx_.Error("unknown key");
  }
}

void ObjectTreeReader::ReadComponents(GameObject& object, const nlohmann::json& list,
                                      const std::string& path) {
  if (!list.is_array()) {
    ctx_.WrongType("a list of components", list);
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    auto indexScope = ctx_.Index(i);
    const nlohmann::json& entry = list[i];
    auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
    if (!entry.is_object() || typeIt == entry.end() || !typeIt->is_string()) {
      ctx_.WrongType("a component {\"type\": \"<name>\", \"fields\": {...}}", entry);
      continue;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const ComponentType* type = TypeRegistry::Global().FindComponent(typeName);
    if (!type) {
      ctx_.Error("unknown component type " + typeIt->dump());
      continue;
    }
    if (!type->create) {
      ctx_.Error("component type " + typeName + " can't be created from data");
      continue;
    }
    Component* component = object.AddComponent(*type);
    for (const auto& [key, value] : entry.items()) {
      auto scope = ctx_.Field(key);
      if (key == "type") continue;
      if (key == "enabled") {
        bool enabled = true;
        if (FieldCodec<bool>::Load(enabled, value, ctx_)) component->SetEnabled(enabled);
      } else if (key == "id") {
        ReadId(value, component, ctx_);
      } else if (key == "fields") {
        fields_.push_back({Ref<Component>(component), &value, path});
      } else {
        ctx_.Error("unknown key");
      }
    }
  }
}

void ObjectTreeReader::LoadOverrides(const PendingOverrides& pending) {
  GameObject* instance = pending.instance.Get();
  if (!instance) return;
  LoadContext::ObjectScope objectScope(ctx_, pending.objectPath);
  auto scope = ctx_.Field("overrides");
  const nlohmann::json& list = *pending.overrides;
  if (!list.is_array()) {
    ctx_.WrongType("a list of overrides", list);
    return;
  }
  constexpr const char* kExpected =
      "an override {\"path\": \"<child path>\", \"type\": \"<component>\", \"fields\": {...}}";
  for (size_t i = 0; i < list.size(); ++i) {
    auto indexScope = ctx_.Index(i);
    const nlohmann::json& entry = list[i];
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
        !entry.contains("fields") || (entry.contains("path") && !entry["path"].is_string())) {
      ctx_.WrongType(kExpected, entry);
      continue;
    }
    for (const auto& [key, value] : entry.items()) {
      if (key != "path" && key != "type" && key != "fields") {
        auto keyScope = ctx_.Field(key);
        ctx_.Error("unknown key");
      }
    }
    std::string childPath = entry.value("path", "");
    const std::string& typeName = entry["type"].get_ref<const std::string&>();
    Transform* target =
        childPath.empty() ? instance->transform() : instance->transform()->Find(childPath);
    if (!target) {
      ctx_.Error("the template has no child " + childPath);
      continue;
    }
    Component* component = FirstComponentNamed(*target->gameObject(), typeName);
    if (!component) {
      ctx_.Error((childPath.empty() ? std::string("the template's root") : childPath) + " has no " +
                 typeName);
      continue;
    }
    LoadContext::ObjectScope targetScope(ctx_, ChildPath(pending.objectPath, childPath));
    auto typeScope = ctx_.Field(typeName);
    LoadFields(*component, component->Type().fields, entry["fields"], ctx_);
  }
}

void ObjectTreeReader::Finish() {
  for (const PendingFields& pending : fields_) {
    Component* component = pending.component.Get();
    if (!component) continue;
    LoadContext::ObjectScope objectScope(ctx_, pending.objectPath);
    auto scope = ctx_.Field(component->Type().name);
    LoadFields(*component, component->Type().fields, *pending.fields, ctx_);
  }
  for (const PendingOverrides& pending : overrides_) LoadOverrides(pending);
  for (const PendingRoot& pending : roots_) {
    if (GameObject* root = pending.root.Get()) root->SetActive(pending.active);
  }
  fields_.clear();
  overrides_.clear();
  roots_.clear();
}

}  // namespace platform
