#pragma once

#include <cstdint>
#include <string>

#include "monetization/analytics/analytics_base_parameter_generic.h"
#include "monetization/analytics/analytics_value_event.h"
#include "monetization/analytics/analytics_value_event_listener.h"
#include "monetization/analytics/bound_event.h"

namespace MonetizationFramework::Analytics {

// The analytics value types by the names scene data and callers use: text, 64-bit integer and
// double, each as an event asset, its listener component, a parameter asset and the listener's
// callback list (event name, value).
using AnalyticsStringEvent = AnalyticsValueEvent<std::string>;
using AnalyticsLongEvent = AnalyticsValueEvent<int64_t>;
using AnalyticsDoubleEvent = AnalyticsValueEvent<double>;

using AnalyticsStringEventListener = AnalyticsValueEventListener<std::string>;
using AnalyticsLongEventListener = AnalyticsValueEventListener<int64_t>;
using AnalyticsDoubleEventListener = AnalyticsValueEventListener<double>;

using AnalyticsStringParameter = AnalyticsBaseParameterGeneric<std::string>;
using AnalyticsLongParameter = AnalyticsBaseParameterGeneric<int64_t>;
using AnalyticsDoubleParameter = AnalyticsBaseParameterGeneric<double>;

using AnalyticsStringParametersBoundEvent = BoundEvent<std::string, std::string>;
using AnalyticsLongParametersBoundEvent = BoundEvent<std::string, int64_t>;
using AnalyticsDoubleParametersBoundEvent = BoundEvent<std::string, double>;

}  // namespace MonetizationFramework::Analytics
