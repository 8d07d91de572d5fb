#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/object.h"

namespace MonetizationFramework::Analytics {

// An analytics event kept as a settings asset: raising it tells every registered listener of
// type TListener. Listeners form a set (a listener registers once however often it asks) and
// are told in no particular order; a destroyed listener is left out.
template <class TListener>
class AnalyticsBaseEvent : public platform::Asset {
 public:

  void RegisterListener(TListener* listener) {
    if (!listener || Contains(listener)) return;
    EventListeners.push_back(platform::Ref<TListener>(listener));
  }
  void UnregisterListener(TListener* listener) {
    std::erase_if(EventListeners, [listener](const platform::Ref<TListener>& registered) {
      return registered.Get() == listener;
    });
  }
  size_t ListenerCount() const {
    return static_cast<size_t>(std::count_if(EventListeners.begin(), EventListeners.end(),
                                             [](const auto& listener) { return bool(listener); }));
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("eventName", &AnalyticsBaseEvent::eventName);
  }

  std::string eventName;

 protected:
  // The live listeners now; a listener that joins or leaves meanwhile does not change a raise
  // in progress.
  std::vector<TListener*> LiveListeners() const {
    std::vector<TListener*> live;
    for (const auto& listener : EventListeners) {
      if (TListener* l = listener.Get()) live.push_back(l);
    }
    return live;
  }

 private:
  bool Contains(TListener* listener) const {
    return std::any_of(EventListeners.begin(), EventListeners.end(),
                       [listener](const auto& registered) { return registered.Get() == listener; });
  }

  std::vector<platform::Ref<TListener>> EventListeners;
};

}  // namespace MonetizationFramework::Analytics
