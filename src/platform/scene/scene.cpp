#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/log/log.h"

namespace platform {

Scene::Scene(bool live) : live_(live) {}

Scene::~Scene() {
  DestroyAll();
}

void Scene::DestroyAll() {
  // Tear down root by root so that every live component hears OnDisable and OnDestroy.
  while (!objects_.empty()) {
    GameObject* root = objects_.back().get();
    while (root->transform()->Parent()) root = root->transform()->Parent()->gameObject();
    DestroyImmediate(root);
  }
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) raw->transform_->AttachTo(parent);
  RefreshActive(raw);
  return raw;
}

void Scene::RefreshActive(GameObject* object) {
  Transform* parent = object->transform_->parent_;
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  SetActiveInHierarchy(object, object->activeSelf_ && parentActive && !object->destroyRequested_);
}

void Scene::SetActiveInHierarchy(GameObject* object, bool active) {
  if (object->activeInHierarchy_ == active) return;
  object->activeInHierarchy_ = active;
  if (live_) {
    // Index loop: Awake or OnEnable may add components.
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component* c = object->components_[i].get();
      if (c->destroyRequested_) continue;
      if (active) {
        AwakeAndEnable(c);
        if (!object->activeInHierarchy_) return;  // a hook switched the object off again
      } else {
        if (c->listed_) DisableComponent(c);
        c->StopAllRoutines();
      }
    }
  }
  std::vector<Transform*> children = object->transform_->children_;
  for (Transform* child : children) {
    GameObject* go = child->gameObject();
    if (go->activeSelf_ && !go->destroyRequested_) SetActiveInHierarchy(go, active);
  }
}

void Scene::AwakeAndEnable(Component* c) {
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->listed_ && c->gameObject_->activeInHierarchy_ && !c->destroyRequested_) {
    EnableComponent(c);
  }
}

void Scene::EnableComponent(Component* c) {
  c->listed_ = true;
  uint32_t mask = c->type_->callMask;
  const uint32_t bits[3] = {kCallsUpdate, kCallsLateUpdate, kCallsFixedUpdate};
  for (int k = 0; k < 3; ++k) {
    if (mask & bits[k]) {
      c->listIndex_[k] = static_cast<int>(lists_[k].size());
      lists_[k].push_back(c);
    }
  }
  if (!c->started_) pendingStart_.emplace_back(c);
  c->OnEnable();
}

void Scene::DisableComponent(Component* c) {
  c->listed_ = false;
  for (int k = 0; k < 3; ++k) {
    if (c->listIndex_[k] >= 0) {
      lists_[k][static_cast<size_t>(c->listIndex_[k])] = nullptr;
      c->listIndex_[k] = -1;
      listDirty_[k] = true;
    }
  }
  c->OnDisable();
}

void Scene::RunStarts() {
  // Starts may enable further components; those start in this same pass.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStart_);
    for (const Ref<Component>& ref : pending) {
      Component* c = ref.Get();
      if (!c || c->started_ || !c->listed_ || c->destroyRequested_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Scene::RunList(ListKind kind, void (Component::*hook)()) {
  std::vector<Component*>& list = lists_[kind];
  // Components enabled during the pass are appended and skipped until they have started.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && c->started_ && !c->destroyRequested_) (c->*hook)();
  }
  CompactList(kind);
}

void Scene::CompactList(ListKind kind) {
  if (!listDirty_[kind]) return;
  std::vector<Component*>& list = lists_[kind];
  size_t out = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->listIndex_[kind] = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
  listDirty_[kind] = false;
}

void Scene::RunFixedUpdate() {
  RunList(kFixedUpdateList, &Component::FixedUpdate);
}
void Scene::RunUpdate() {
  RunList(kUpdateList, &Component::Update);
}
void Scene::RunLateUpdate() {
  RunList(kLateUpdateList, &Component::LateUpdate);
}

void Scene::MarkDestroying(GameObject* object) {
  object->destroyRequested_ = true;
  object->transform_->MarkChanged();
  for (auto& c : object->components_) c->destroyRequested_ = true;
  for (Transform* child : object->transform_->children_) MarkDestroying(child->gameObject());
}

void Scene::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyRequested_) return;
  if (delay > 0.0f) {
    timedDestroys_.push({Time::GameTime() + delay, timedOrder_++, Ref<Object>(object)});
    return;
  }
  MarkDestroying(object);
  destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component, float delay) {
  if (!component || component->destroyRequested_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("Can't destroy the transform of " + component->gameObject()->Name() +
               "; destroy the object instead");
    return;
  }
  if (delay > 0.0f) {
    timedDestroys_.push({Time::GameTime() + delay, timedOrder_++, Ref<Object>(component)});
    return;
  }
  component->destroyRequested_ = true;
  component->transform()->MarkChanged();
  componentDestroyQueue_.emplace_back(component);
}

void Scene::RunDueDestroys(double gameTime) {
  while (!timedDestroys_.empty() && timedDestroys_.top().due <= gameTime) {
    Object* target = timedDestroys_.top().target.Get();
    timedDestroys_.pop();
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      Destroy(go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
      Destroy(c);
    }
  }
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(componentDestroyQueue_);
    for (const Ref<Component>& ref : components) DestroyImmediate(ref.Get());
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyQueue_);
    for (const Ref<GameObject>& ref : objects) DestroyImmediate(ref.Get());
  }
}

void Scene::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const {
  out.push_back(object);
  for (Transform* child : object->transform_->children_) CollectSubtree(child->gameObject(), out);
}

void Scene::DestroyImmediate(Component* c) {
  if (!c) return;
  GameObject* owner = c->gameObject_;
  if (c == owner->transform_) return;
  c->destroyRequested_ = true;
  if (c->listed_) DisableComponent(c);
  c->StopAllRoutines();
  if (live_ && c->awoken_) c->OnDestroy();
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  owner->transform_->MarkChanged();
}

void Scene::DestroyImmediate(GameObject* object) {
  if (!object) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  MarkDestroying(object);
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) {
      if (c->listed_) DisableComponent(c.get());
      c->StopAllRoutines();
    }
    go->activeInHierarchy_ = false;
  }
  if (live_) {
    for (const Ref<GameObject>& ref : refs) {
      GameObject* go = ref.Get();
      if (!go) continue;
      for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->awoken_ && c != go->transform_) c->OnDestroy();
      }
    }
  }
  if (GameObject* root = refs.front().Get()) root->transform_->DetachFromParent();
  // Free children before parents; each removal swaps the last object into the freed slot.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    GameObject* go = it->Get();
    if (!go) continue;
    size_t index = go->sceneIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    owned->transform_->children_.clear();
    owned->transform_->parent_ = nullptr;
  }
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroyRequested_ && object->name_ == name) {
      return object.get();
    }
  }
  return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->transform_->parent_) roots.push_back(object.get());
  }
  return roots;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = object->transform_->Root();
  if (root != object->transform_) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + object->Name());
    return;
  }
  object->persistent_ = true;
}

void Scene::UnloadNonPersistent() {
  for (GameObject* root : RootObjects()) {
    if (!root->persistent_) DestroyImmediate(root);
  }
}

void Scene::BroadcastApplicationPause(bool paused) {
  std::vector<Ref<Component>> targets;
  for (const auto& object : objects_) {
    if (!object->activeInHierarchy_ || object->destroyRequested_) continue;
    for (const auto& c : object->components_) {
      if (c->listed_) targets.emplace_back(c.get());
    }
  }
  for (const Ref<Component>& ref : targets) {
    if (Component* c = ref.Get(); c && c->listed_) c->OnApplicationPause(paused);
  }
}

GameObject* Scene::CloneTree(const GameObject& original, Transform* parent, RefRemap& remap,
                             std::vector<Component*>& copies) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, original.name_));
  GameObject* copy = object.get();
  copy->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  copy->activeSelf_ = original.activeSelf_;
  copy->layer_ = original.layer_;
  Transform* t = copy->transform_;
  t->localPosition_ = original.transform_->localPosition_;
  t->localRotation_ = original.transform_->localRotation_;
  t->localScale_ = original.transform_->localScale_;
  if (parent) t->AttachTo(parent);
  remap.Add(&original, copy);
  remap.Add(original.transform_, t);
  for (const auto& source : original.components_) {
    if (source.get() == original.transform_ || source->destroyRequested_) continue;
    const ComponentType& type = *source->type_;
    if (!type.clone) {
      Log::Error("Can't copy component " + type.name + " of " + original.name_);
      continue;
    }
    std::unique_ptr<Component> c = type.clone(*source);
    c->gameObject_ = copy;
    c->type_ = &type;
    remap.Add(source.get(), c.get());
    copies.push_back(c.get());
    copy->components_.push_back(std::move(c));
  }
  for (Transform* child : original.transform_->children_) {
    if (!child->gameObject()->destroyRequested_) {
      CloneTree(*child->gameObject(), t, remap, copies);
    }
  }
  return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
  RefRemap remap;
  std::vector<Component*> copies;
  GameObject* copy = CloneTree(original, parent, remap, copies);
  for (Component* c : copies) {
    for (const FieldInfo& field : c->type_->fields) {
      if (field.remap) field.remap(*c, remap);
    }
  }
  RefreshActive(copy);
  return copy;
}

}  // namespace platform
