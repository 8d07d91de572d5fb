#pragma once

#include <string>

#include "monetization/analytics/analytics_event.h"
#include "monetization/analytics/analytics_event_listener_base.h"
#include "monetization/analytics/bound_event.h"

namespace MonetizationFramework::Analytics {

// Forwards the raises of its AnalyticsEvent assets to its response: (event name).
class AnalyticsEventListener
    : public AnalyticsEventListenerBase<AnalyticsEventListener, AnalyticsEvent, StringBoundEvent,
                                        std::string> {};

}  // namespace MonetizationFramework::Analytics
