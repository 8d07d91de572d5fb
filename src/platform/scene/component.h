#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "platform/routine/routine.h"
#include "platform/scene/component_type.h"
#include "platform/scene/object.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEventData;

// A behaviour attached to a game object. The frame loop calls the hooks below; a disabled
// component or one on an inactive object gets no frame calls, and a destroyed one none at all.
// Order for a new component on an active object: Awake, OnEnable, then Start before its first
// Update (in the next frame-update pass), then Update / LateUpdate / FixedUpdate each frame.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // True once Destroy was asked for this component or its object; it gets no more calls.
  bool IsDestroying() const;
  const ComponentType& Type() const { return *type_; }

  // Lifecycle hooks, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The object's layer was set to another value (a collider moves to the new physics layer).
  virtual void OnLayerChanged() {}
  // The object's world pose or scale may have changed; sent only while its transform has pose
  // watchers (Transform::AddPoseWatcher).
  virtual void OnTransformMoved() {}

  // Physics notifications (sent to every component of the collider's object).
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Pointer notifications from the UI event system (sent to components of the hit element).
  virtual void OnPointerDown(const PointerEventData& /*data*/) {}
  virtual void OnPointerUp(const PointerEventData& /*data*/) {}
  virtual void OnPointerClick(const PointerEventData& /*data*/) {}

  // Runs a routine owned by this component: it stops when the component is destroyed or its
  // object is switched off. Starting on an inactive object logs an error and runs nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines() { ++routineEpoch_; }

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool listed_ = false;  // registered in the scene's frame lists
  bool destroyRequested_ = false;
  uint32_t routineEpoch_ = 0;
  int listIndex_[3] = {-1, -1, -1};
};

namespace detail {

template <class T>
constexpr uint32_t CallMaskOf() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallsUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    mask |= kCallsLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    mask |= kCallsFixedUpdate;
  return mask;
}

std::string DemangledName(const char* mangled);

}  // namespace detail

// The type record of T, made on first use. Its name is the C++ class name without namespaces
// until a registry gives it another; fields come from the registry (see TypeRegistry).
template <class T>
ComponentType& MutableComponentTypeOf() {
  static ComponentType type = [] {
    ComponentType t;
    t.name = detail::DemangledName(typeid(T).name());
    t.callMask = detail::CallMaskOf<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      t.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
      t.clone = [](const Component& source) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(source)));
      };
    }
    return t;
  }();
  return type;
}

template <class T>
const ComponentType& ComponentTypeOf() {
  return MutableComponentTypeOf<T>();
}

}  // namespace platform
