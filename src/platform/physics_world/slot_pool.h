#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Storage for the objects behind weak handles: slots reused through a free list, each with a
// generation that changes whenever the slot is released. Slot must have `uint32_t generation` and
// `bool alive`. References to slots are invalidated by Acquire.
template <typename Slot>
class SlotPool {
 public:
  // A fresh (default-constructed) live slot with a new generation.
  uint32_t Acquire() {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = uint32_t(slots_.size());
      slots_.emplace_back();
    }
    uint32_t generation = slots_[index].generation + 1;
    if (generation == 0) generation = 1;
    slots_[index] = Slot();
    slots_[index].generation = generation;
    slots_[index].alive = true;
    ++live_;
    return index;
  }

  // Resets the slot and frees it; its generation stays until the next Acquire bumps it.
  void Release(uint32_t index) {
    uint32_t generation = slots_[index].generation;
    slots_[index] = Slot();
    slots_[index].generation = generation;
    free_.push_back(index);
    --live_;
  }

  bool IsLive(uint32_t index, uint32_t generation) const {
    return generation != 0 && index < slots_.size() && slots_[index].alive &&
           slots_[index].generation == generation;
  }
  Slot* Find(uint32_t index, uint32_t generation) {
    return IsLive(index, generation) ? &slots_[index] : nullptr;
  }
  const Slot* Find(uint32_t index, uint32_t generation) const {
    return IsLive(index, generation) ? &slots_[index] : nullptr;
  }

  Slot& operator[](uint32_t index) { return slots_[index]; }
  const Slot& operator[](uint32_t index) const { return slots_[index]; }
  uint32_t Capacity() const { return uint32_t(slots_.size()); }
  int LiveCount() const { return live_; }

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  int live_ = 0;
};

}  // namespace platform
