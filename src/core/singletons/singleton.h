#pragma once

#include <memory>

#include "platform/engine/engine.h"

// A plain service object reached as T::Instance(). T derives from Singleton<T> and has a public
// parameterless constructor, which is its only set-up. The instance is made on first access
// and kept until the engine shuts down or the game starts afresh (so every engine, every test
// and every fresh start gets a new one).
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      platform::Engine::AtGameReset([] { instance_.reset(); });
    }
    return *instance_;
  }

  // Does nothing: T::Instance().DummyCall() makes sure the instance exists at that moment.
  void DummyCall() {}

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};
