#pragma once

#include <vector>

namespace platform {

// Where a component sits in its EnabledList; -1 when it is not listed. Copies start unlisted,
// so a component copied from a template gets a place of its own when it is enabled.
struct EnabledSlot {
  int index = -1;
  EnabledSlot() = default;
  EnabledSlot(const EnabledSlot&) {}
  EnabledSlot& operator=(const EnabledSlot&) { return *this; }
};

// The enabled components of type T (on active objects), for the passes that walk all of them
// each frame: T adds itself in OnEnable and removes itself in OnDisable. Removal moves the last
// item into the hole, so the order is that of enabling except after removals; it depends only
// on the sequence of calls, so runs repeat.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return state().items; }

  static void Add(T* item, EnabledSlot& slot) {
    if (slot.index >= 0) return;
    State& s = state();
    slot.index = int(s.items.size());
    s.items.push_back(item);
    s.slots.push_back(&slot);
  }
  static void Remove(EnabledSlot& slot) {
    if (slot.index < 0) return;
    State& s = state();
    size_t index = size_t(slot.index);
    if (index + 1 != s.items.size()) {
      s.items[index] = s.items.back();
      s.slots[index] = s.slots.back();
      s.slots[index]->index = int(index);
    }
    s.items.pop_back();
    s.slots.pop_back();
    slot.index = -1;
  }

 private:
  struct State {
    std::vector<T*> items;
    std::vector<EnabledSlot*> slots;  // slots[i] belongs to items[i]
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace platform
