#include "platform/scene/object.h"

#include <vector>

namespace platform {

// The registry's slots as Resolve reads them, set whenever the registry grows. Plain values
// (constant-initialized), so they are right before any other static is made.
constinit ObjectRegistry::Slot* ObjectRegistry::slotData = nullptr;
constinit uint32_t ObjectRegistry::slotCount = 0;

namespace {

using ObjectRegistry::Slot;

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero id is always none
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

ObjectId Register(Object* object) {
  Registry& r = GetRegistry();
  uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back(Slot{});
    ObjectRegistry::slotData = r.slots.data();
    ObjectRegistry::slotCount = static_cast<uint32_t>(r.slots.size());
  }
  r.slots[index].object = object;
  ++r.live;
  return {index, r.slots[index].generation};
}

}  // namespace

Object::Object() : id_(Register(this)) {}
Object::Object(const Object&) : id_(Register(this)) {}

Object::~Object() {
  Registry& r = GetRegistry();
  Slot& slot = r.slots[id_.index];
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  r.freeSlots.push_back(id_.index);
  --r.live;
}

namespace ObjectRegistry {

size_t LiveCount() {
  return GetRegistry().live;
}

}  // namespace ObjectRegistry
}  // namespace platform
