#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace platform {

// Identity of a live engine object: a slot index and the slot's generation. Destroying an
// object bumps its slot's generation, so every id that named it reads as none afterwards.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  bool IsNone() const { return generation == 0; }
};

// Base of everything a handle can name (game objects, components, assets). Copying an object
// gives the copy an identity of its own.
class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId GetObjectId() const { return id_; }

 private:
  ObjectId id_;
};

namespace ObjectRegistry {

// One slot of the registry: the object living in it and the generation its ids carry.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// The registry's slots by index, as last grown; read inline by Resolve, which every handle goes
// through many times a frame.
extern Slot* slotData;
extern uint32_t slotCount;

// The live object with that id, or nullptr once it has been destroyed.
inline Object* Resolve(ObjectId id) {
  if (id.index >= slotCount) return nullptr;
  const Slot& slot = slotData[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}
size_t LiveCount();

}  // namespace ObjectRegistry

// A weak handle to an engine object: reads as none (nullptr) once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->GetObjectId() : ObjectId{}) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    if (id_.IsNone()) return nullptr;
    return static_cast<T*>(ObjectRegistry::Resolve(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(const T* other) const { return Get() == other; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace platform
