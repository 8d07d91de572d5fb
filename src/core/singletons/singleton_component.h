#pragma once

#include <string>

#include "core/singletons/i_initable.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

// A scene service reached as T::Instance(), where T derives from SingletonComponent<T>.
// The first access resolves the instance once, in this order:
//   1. the active scene object named after T ("SoundManager") carrying a T component;
//   2. else a copy of the template "Prefabs/<name>" whose root carries a T component;
//   3. else a new object named after T with a new T component.
// The instance's object is then kept across scene loads (it must be a root object; a found
// child gets a warning and is used anyway) and Initialize() is called on it once. A component
// of this type that is never reached through Instance() runs as a plain component and is never
// initialized this way.
//
// The instance is stored before its Awake and Initialize run, so code they call that reaches
// T::Instance() gets the same object. The stored handle reads as none once the object is
// destroyed (at engine shutdown, or when a found child went with its level); the next access
// then resolves a new instance. Resolving needs a running engine.
template <class T>
class SingletonComponent : public platform::Component, public IInitable {
 public:
  static constexpr const char* ResourcesPath = "Prefabs/";

  static T& Instance() {
    if (T* existing = instance_.Get()) return *existing;
    return Resolve();
  }

  // The instance when one is resolved and alive, without resolving one.
  static T* Existing() { return instance_.Get(); }

  // Loads the template of step 2 ahead, so that resolving the instance later only copies it:
  // the game loads those of the services its first frame reaches while it loads the scene.
  static void PreloadTemplate() {
    platform::Resources::LoadTemplate(std::string(ResourcesPath) +
                                      platform::ComponentTypeOf<T>().name);
  }

  // Does nothing: T::Instance().DummyCall() makes sure the instance exists and is initialized.
  void DummyCall() {}

  void Initialize() override {}

 private:
  static T& Resolve() {
    const std::string& name = platform::ComponentTypeOf<T>().name;
    platform::Scene& scene = platform::Engine::Current().GetScene();
    T* instance = FindByName(scene, name);
    if (!instance) instance = Create(scene, name);
    scene.DontDestroyOnLoad(instance->gameObject());
    static_cast<IInitable*>(instance)->Initialize();
    return *instance;
  }

  static T* FindByName(platform::Scene& scene, const std::string& name) {
    platform::GameObject* found = scene.Find(name);
    if (!found) return nullptr;
    T* component = found->GetComponent<T>();
    if (!component) {
      platform::Log::Warning("Object " + name + " has no " + name + " component; making a new one");
      return nullptr;
    }
    instance_ = component;
    return component;
  }

  // Builds the object under an inactive holder so that no hook of T runs before the instance
  // is stored; moving it to the root then wakes it.
  static T* Create(platform::Scene& scene, const std::string& name) {
    platform::GameObject* holder = scene.CreateGameObject(name + " (holder)");
    holder->SetActive(false);
    platform::GameObject* object = nullptr;
    T* component = nullptr;
    const platform::GameObject* prototype =
        platform::Resources::LoadTemplate(std::string(ResourcesPath) + name);
    if (prototype && !prototype->GetComponent<T>()) {
      platform::Log::Warning("Template " + std::string(ResourcesPath) + name + " has no " + name +
                             " component on its root; making a new object");
      prototype = nullptr;
    }
    if (prototype) {
      object = scene.Instantiate(*prototype, holder->transform());
      component = object->GetComponent<T>();
    } else {
      object = scene.CreateGameObject(name, holder->transform());
      component = object->AddComponent<T>();
    }
    instance_ = component;
    object->transform()->SetParent(nullptr, false);
    scene.DestroyImmediate(holder);
    return component;
  }

  static inline platform::Ref<T> instance_;
};
