#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace platform {

// Names one subscription of an Event; Remove(token) ends exactly that subscription.
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EventToken&) const = default;
};

namespace detail {

inline uint64_t NextEventTokenId() {
  static uint64_t next = 0;
  return ++next;
}

// Identity of an (object, member function) pair, so that the same binding made twice
// compares equal and can be removed without keeping a token.
class MemberBinding {
 public:
  MemberBinding() = default;
  template <class U, class F>
  MemberBinding(const U* object, F function) : object_(object), type_(&typeid(U)) {
    static_assert(sizeof(F) <= sizeof(function_), "member function pointer too large");
    std::memcpy(function_, &function, sizeof(F));
  }
  bool operator==(const MemberBinding& other) const {
    return object_ == other.object_ && type_ && other.type_ && *type_ == *other.type_ &&
           std::memcmp(function_, other.function_, sizeof(function_)) == 0;
  }

 private:
  const void* object_ = nullptr;
  const std::type_info* type_ = nullptr;
  alignas(void*) unsigned char function_[2 * sizeof(void*)] = {};
};

}  // namespace detail

// A multicast callback: subscriptions are called in the order they were added; the same
// handler may be added more than once and is then called once per subscription.
//
// - Add(object, &Class::Method) binds a member function; Remove(object, &Class::Method) takes
//   out the most recently added subscription with that binding (as removing a delegate does).
//   An engine object (an Object: game object, component, asset) is held by a Ref, so once it
//   is destroyed its subscriptions are skipped, even within a delivery that has begun.
// - Add(function) takes any callable and returns the token that Remove(token) needs.
// - Invoke delivers to the subscriptions present when it starts: a handler added during
//   delivery first hears the next Invoke, and one removed during delivery still hears this
//   one. Invoking an event without subscriptions does nothing. An exception thrown by a handler
//   leaves Invoke and the remaining handlers are not called.
// - A copy of an event starts empty, and assigning one event to another keeps the target's own
//   subscriptions: subscriptions belong to the object that was subscribed to, never to its
//   copies (components are copied when templates are instantiated). Moving an event carries its
//   subscriptions along and leaves the source empty.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&& other) noexcept : subscriptions_(std::move(other.subscriptions_)) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) subscriptions_ = std::move(other.subscriptions_);
    return *this;
  }

  template <class T, class U>
  requires std::is_base_of_v<U, T> EventToken Add(T* object, void (U::*function)(Args...)) {
    U* target = object;
    detail::MemberBinding binding(static_cast<const U*>(target), function);
    if constexpr (std::is_base_of_v<Object, T>) {
      Ref<T> handle(object);
      return Append(
          [handle, function](Args... args) {
            if (T* live = handle.Get()) (static_cast<U*>(live)->*function)(args...);
          },
          binding);
    } else {
      return Append([target, function](Args... args) { (target->*function)(args...); }, binding);
    }
  }

  // An empty function adds nothing and returns an empty token.
  EventToken Add(Handler handler) {
    if (!handler) return {};
    return Append(std::move(handler), {});
  }

  template <class T, class U>
  requires std::is_base_of_v<U, T>
  void Remove(T* object, void (U::*function)(Args...)) {
    if (!subscriptions_) return;
    detail::MemberBinding binding(static_cast<const U*>(static_cast<U*>(object)), function);
    const auto& list = *subscriptions_;
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i].binding == binding) {
        EraseAt(i);
        return;
      }
    }
  }

  void Remove(EventToken token) {
    if (!subscriptions_ || !token) return;
    const auto& list = *subscriptions_;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].token == token.id) {
        EraseAt(i);
        return;
      }
    }
  }

  void Invoke(Args... args) const {
    if (!subscriptions_ || subscriptions_->empty()) return;
    // Holding the list keeps it unchanged: Add and Remove copy it while it is shared.
    std::shared_ptr<const List> snapshot = subscriptions_;
    for (const Subscription& s : *snapshot) s.handler(args...);
  }

  void Clear() { subscriptions_.reset(); }
  size_t Count() const { return subscriptions_ ? subscriptions_->size() : 0; }

 private:
  struct Subscription {
    Handler handler;
    detail::MemberBinding binding;
    uint64_t token;
  };
  using List = std::vector<Subscription>;

  EventToken Append(Handler handler, detail::MemberBinding binding) {
    uint64_t id = detail::NextEventTokenId();
    Writable().push_back({std::move(handler), binding, id});
    return {id};
  }
  void EraseAt(size_t index) {
    List& list = Writable();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // The list to change: copied first when a delivery in progress still reads it.
  List& Writable() {
    if (!subscriptions_) {
      subscriptions_ = std::make_shared<List>();
    } else if (subscriptions_.use_count() > 1) {
      subscriptions_ = std::make_shared<List>(*subscriptions_);
    }
    return *subscriptions_;
  }

  std::shared_ptr<List> subscriptions_;
};

}  // namespace platform
