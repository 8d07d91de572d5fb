#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class EnabledListBase;

// Where a component sits in an EnabledList: the list (nullptr when it is not listed), its index
// there and the number of its enabling in that list (1 for the list's first). Copies start
// unlisted, so a component copied from a template gets a place of its own when it is enabled.
struct EnabledSlot {
  EnabledListBase* list = nullptr;
  int index = -1;
  uint64_t order = 0;
  EnabledSlot() = default;
  EnabledSlot(const EnabledSlot&) {}
  EnabledSlot& operator=(const EnabledSlot&) { return *this; }

  // Leaves the list it is in, if any.
  void Leave();
};

class EnabledListBase {
 public:
  virtual ~EnabledListBase() = default;
  virtual void Remove(EnabledSlot& slot) = 0;
};

// The enabled components of type T (on active objects) of one scene, for the passes that walk
// all of them each frame: T adds itself in OnEnable and leaves in OnDisable and when destroyed.
// Removal moves the last item into the hole, so the order is that of enabling except after
// removals; it depends only on the sequence of calls, so runs repeat.
template <class T>
class EnabledList final : public EnabledListBase {
 public:
  const std::vector<T*>& Items() const { return items_; }

  void Add(T* item, EnabledSlot& slot) {
    if (slot.list) return;
    slot.list = this;
    slot.index = int(items_.size());
    slot.order = ++enabled_;
    items_.push_back(item);
    slots_.push_back(&slot);
  }
  void Remove(EnabledSlot& slot) override {
    if (slot.list != this) return;
    size_t index = size_t(slot.index);
    if (index + 1 != items_.size()) {
      items_[index] = items_.back();
      slots_[index] = slots_.back();
      slots_[index]->index = int(index);
    }
    items_.pop_back();
    slots_.pop_back();
    slot.list = nullptr;
    slot.index = -1;
  }

 private:
  std::vector<T*> items_;
  std::vector<EnabledSlot*> slots_;  // slots_[i] belongs to items_[i]
  uint64_t enabled_ = 0;
};

inline void EnabledSlot::Leave() {
  if (list) list->Remove(*this);
}

// A scene's enabled lists, one per component type, made on first use.
class EnabledLists {
 public:
  template <class T>
  EnabledList<T>& Of() {
    std::unique_ptr<EnabledListBase>& list = lists_[typeid(T)];
    if (!list) list = std::make_unique<EnabledList<T>>();
    return static_cast<EnabledList<T>&>(*list);
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<EnabledListBase>> lists_;
};

}  // namespace platform
