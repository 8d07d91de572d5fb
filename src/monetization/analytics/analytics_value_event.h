#pragma once

#include "monetization/analytics/analytics_base_event.h"

namespace MonetizationFramework::Analytics {

template <class T>
class AnalyticsValueEventListener;

// An analytics event with a value of type T; listeners hear its name and the value.
template <class T>
class AnalyticsValueEvent : public AnalyticsBaseEvent<AnalyticsValueEventListener<T>> {
 public:
  void Raise(const T& eventValue) {
    for (AnalyticsValueEventListener<T>* listener : this->LiveListeners())
      listener->OnEventRaised(this->eventName, eventValue);
  }
};

}  // namespace MonetizationFramework::Analytics
