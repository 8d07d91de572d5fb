#pragma once

#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/enabled_list.h"
#include "platform/scene/game_object.h"

namespace platform {

// Maps objects of an original tree to their copies while a tree is cloned; objects outside
// the tree map to themselves.
class RefRemap {
 public:
  Object* Map(Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }
  template <class T>
  void Apply(Ref<T>& ref) const {
    if (T* target = ref.Get()) ref = Ref<T>(static_cast<T*>(Map(target)));
  }
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// Owns game objects and runs their components. A live scene calls the lifecycle hooks; a
// scene that is not live (the asset store's prototypes) only holds objects to copy from.
class Scene {
 public:
  explicit Scene(bool live);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  bool IsLive() const { return live_; }

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Copies the object tree `original` (from any scene) into this scene under `parent`,
  // keeping the original's local pose. References between objects of the tree point at the
  // copies; references outside it are kept. The copy is awoken when it is active.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  template <class T>
  T* Instantiate(const T& originalComponent, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(*originalComponent.gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
  }

  // Destruction is deferred to the end of the frame (or `delay` seconds of game time later);
  // from the call on, the object and its descendants get no more calls.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);

  // The first active object with that name, or nullptr.
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> RootObjects() const;
  size_t ObjectCount() const { return objects_.size(); }
  // The enabled components of type T on this scene's active objects (live scenes only).
  template <class T>
  EnabledList<T>& Enabled() {
    return enabled_.Of<T>();
  }
  // Keeps a root object (and its tree) when the scene's content is replaced.
  void DontDestroyOnLoad(GameObject* object);
  // Destroys every root object that was not kept.
  void UnloadNonPersistent();
  // Destroys every object now (engine shutdown).
  void DestroyAll();

  // Frame passes, called by the engine in frame order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunDueDestroys(double gameTime);
  void FlushDestroyed();
  void BroadcastApplicationPause(bool paused);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  enum ListKind { kUpdateList = 0, kLateUpdateList = 1, kFixedUpdateList = 2 };

  void RefreshActive(GameObject* object);
  void SetActiveInHierarchy(GameObject* object, bool active);
  void EnableComponent(Component* component);
  void DisableComponent(Component* component);
  void AwakeAndEnable(Component* component);
  void RunList(ListKind kind, void (Component::*hook)());
  void CompactList(ListKind kind);
  void MarkDestroying(GameObject* object);
  void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const;
  GameObject* CloneTree(const GameObject& original, Transform* parent, RefRemap& remap,
                        std::vector<Component*>& copies);

  bool live_;
  EnabledLists enabled_;  // outlives the objects, whose components leave it as they go
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> lists_[3];
  bool listDirty_[3] = {false, false, false};
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;

  struct TimedDestroy {
    double due;
    uint64_t order;
    Ref<Object> target;
    bool operator>(const TimedDestroy& o) const {
      return due != o.due ? due > o.due : order > o.order;
    }
  };
  std::priority_queue<TimedDestroy, std::vector<TimedDestroy>, std::greater<>> timedDestroys_;
  uint64_t timedOrder_ = 0;
  double lastGameTime_ = 0.0;
};

}  // namespace platform
