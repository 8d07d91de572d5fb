#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/type_registry.h"
#include "platform/events/event.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"

namespace MonetizationFramework::Analytics {

// One entry of a callback list in scene data: {"target": {"ref": <component id>}, "method":
// "<operation>"}.
struct BoundCall {
  platform::Ref<platform::Component> target;
  std::string method;

  template <class F>
  static void Reflect(F& f) {
    f.Field("target", &BoundCall::target).Field("method", &BoundCall::method);
  }
};

// A callback list bound in scene data ("calls": a list of BoundCall), plus subscriptions made
// by code (Listeners). Invoke runs the data calls in list order, then the code subscriptions.
// Operations are looked up in the type registry (RegisterBoundMethod). A call whose target is
// gone is skipped; one naming an operation that the target's type does not offer is logged as an
// error once and skipped.
template <class... Args>
class BoundEvent {
 public:
  platform::Event<const Args&...> Listeners;

  void Invoke(const Args&... args) {
    for (size_t i = 0; i < calls.size(); ++i) {
      platform::Component* target = calls[i].target.Get();
      if (!target) continue;
      const auto* method = platform::TypeRegistry::Global().FindBoundMethod<Args...>(
          target->Type().name, calls[i].method);
      if (!method) {
        ReportUnknown(i, target->Type().name);
        continue;
      }
      (*method)(*target, args...);
    }
    Listeners.Invoke(args...);
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("calls", &BoundEvent::calls);
  }

 private:
  void ReportUnknown(size_t index, const std::string& typeName) {
    if (reported.size() < calls.size()) reported.resize(calls.size(), false);
    if (reported[index]) return;
    reported[index] = true;
    platform::Log::Error("Callback list: " + typeName + " has no operation \"" +
                         calls[index].method + "\" for these arguments");
  }

  std::vector<BoundCall> calls;
  std::vector<bool> reported;
};

// The callback lists scene data names by their single argument: an event name, a 64-bit integer,
// a double.
using StringBoundEvent = BoundEvent<std::string>;
using LongBoundEvent = BoundEvent<int64_t>;
using DoubleBoundEvent = BoundEvent<double>;

}  // namespace MonetizationFramework::Analytics
