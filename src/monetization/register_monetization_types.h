#pragma once

namespace platform {
class TypeRegistry;
}

// The ads and analytics types for designer data, with the ad network's own settings
// (platform::RegisterAdTypes):
// - components "AdvertisementManager", "BannerController", "AnalyticsManager",
//   "AnalyticsEventListener", "AnalyticsStringEventListener", "AnalyticsLongEventListener",
//   "AnalyticsDoubleEventListener", "AnalyticsEventWithParametersListener",
//   "AppsFlyerAnalytics", "FacebookAnalytics";
// - settings assets "AnalyticsEvent", "AnalyticsStringEvent", "AnalyticsLongEvent",
//   "AnalyticsDoubleEvent", "AnalyticsParametersEvent", "AnalyticsDoubleParameter",
//   "AnalyticsLongParameter", "AnalyticsStringParameter", "AppsFlyerAnalyticsData",
//   "ApplovinSettings";
// - the AnalyticsManager operations that listeners' responses may name in scene data:
//   SendSimpleEvent, SendEventWithStringValue, AdvanceTo, SendEventWithLongValue,
//   SendEventWithDoubleValue, SendEventWithParameters and AddAttributes.
void RegisterMonetizationTypes(platform::TypeRegistry& registry);
