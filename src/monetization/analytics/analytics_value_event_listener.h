#pragma once

#include <string>

#include "monetization/analytics/analytics_event_listener_base.h"
#include "monetization/analytics/analytics_value_event.h"
#include "monetization/analytics/bound_event.h"

namespace MonetizationFramework::Analytics {

// Forwards the raises of its AnalyticsValueEvent<T> assets to its response: (event name, value).
template <class T>
class AnalyticsValueEventListener
    : public AnalyticsEventListenerBase<AnalyticsValueEventListener<T>, AnalyticsValueEvent<T>,
                                        BoundEvent<std::string, T>, std::string, T> {};

}  // namespace MonetizationFramework::Analytics
