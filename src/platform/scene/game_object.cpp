#include "platform/scene/game_object.h"

#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform->type_ = &ComponentTypeOf<Transform>();
  transform->awoken_ = true;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->RefreshActive(this);
}

void GameObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  for (const auto& c : components_) c->OnLayerChanged();
}

Component* GameObject::AddComponent(const ComponentType& type) {
  if (!type.create) {
    Log::Error("Can't create component of type " + type.name + " on " + name_);
    return nullptr;
  }
  std::unique_ptr<Component> component = type.create();
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->type_ = &type;
  components_.push_back(std::move(component));
  transform_->MarkChanged();
  if (scene_->IsLive() && activeInHierarchy_ && !destroyRequested_) scene_->AwakeAndEnable(raw);
  return raw;
}

}  // namespace platform
