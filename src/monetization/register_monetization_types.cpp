#include "monetization/register_monetization_types.h"

#include "monetization/advertisement_manager.h"
#include "monetization/analytics/analytics_event_listener.h"
#include "monetization/analytics/analytics_event_with_parameters_listener.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/analytics_value_types.h"
#include "monetization/analytics/apps_flyer_analytics.h"
#include "monetization/analytics/facebook_analytics.h"
#include "monetization/applovin_settings.h"
#include "monetization/banner_controller.h"
#include "monetization/remote/geo_data_info.h"
#include "monetization/remote/location_manager.h"
#include "monetization/remote/remote_manager.h"
#include "platform/ads/register_ad_types.h"
#include "platform/assets/type_registry.h"

namespace {

using namespace MonetizationFramework::Analytics;

// Lets callback lists of scene data with arguments Args name `method` of AnalyticsManager.
template <class... Args, class... Params>
void BindManager(platform::TypeRegistry& registry, const char* name,
                 void (AnalyticsManager::*method)(Params...)) {
  registry.RegisterBoundMethod<Args...>("AnalyticsManager", name,
                                        [method](platform::Component& target, const Args&... args) {
                                          (static_cast<AnalyticsManager&>(target).*method)(args...);
                                        });
}

}  // namespace

void RegisterMonetizationTypes(platform::TypeRegistry& registry) {
  platform::RegisterAdTypes(registry);
  registry.RegisterComponent<AdvertisementManager>("AdvertisementManager");
  registry.RegisterComponent<BannerController>("BannerController");

  registry.RegisterComponent<AnalyticsManager>("AnalyticsManager");
  registry.RegisterComponent<AnalyticsEventListener>("AnalyticsEventListener");
  registry.RegisterComponent<AnalyticsStringEventListener>("AnalyticsStringEventListener");
  registry.RegisterComponent<AnalyticsLongEventListener>("AnalyticsLongEventListener");
  registry.RegisterComponent<AnalyticsDoubleEventListener>("AnalyticsDoubleEventListener");
  registry.RegisterComponent<AnalyticsEventWithParametersListener>(
      "AnalyticsEventWithParametersListener");
  registry.RegisterComponent<AppsFlyerAnalytics>("AppsFlyerAnalytics");
  registry.RegisterComponent<FacebookAnalytics>("FacebookAnalytics");

  registry.RegisterAsset<AnalyticsEvent>("AnalyticsEvent");
  registry.RegisterAsset<AnalyticsStringEvent>("AnalyticsStringEvent");
  registry.RegisterAsset<AnalyticsLongEvent>("AnalyticsLongEvent");
  registry.RegisterAsset<AnalyticsDoubleEvent>("AnalyticsDoubleEvent");
  registry.RegisterAsset<AnalyticsParametersEvent>("AnalyticsParametersEvent");
  registry.RegisterAsset<AnalyticsDoubleParameter>("AnalyticsDoubleParameter");
  registry.RegisterAsset<AnalyticsLongParameter>("AnalyticsLongParameter");
  registry.RegisterAsset<AnalyticsStringParameter>("AnalyticsStringParameter");
  registry.RegisterAsset<AppsFlyerAnalyticsData>("AppsFlyerAnalyticsData");
  registry.RegisterAsset<ApplovinSettings>("ApplovinSettings");

  registry.RegisterComponent<RemoteManager>("RemoteManager");
  registry.RegisterComponent<LocationManager>("LocationManager");
  registry.RegisterAsset<LocationRemoteSettings>("LocationRemoteSettings");

  BindManager<std::string>(registry, "SendSimpleEvent", &AnalyticsManager::SendSimpleEvent);
  BindManager<std::string, std::string>(registry, "SendEventWithStringValue",
                                        &AnalyticsManager::SendEventWithStringValue);
  BindManager<std::string, std::string>(registry, "AdvanceTo", &AnalyticsManager::AdvanceTo);
  BindManager<std::string, int64_t>(registry, "SendEventWithLongValue",
                                    &AnalyticsManager::SendEventWithLongValue);
  BindManager<std::string, double>(registry, "SendEventWithDoubleValue",
                                   &AnalyticsManager::SendEventWithDoubleValue);
  BindManager<std::string, std::vector<AnalyticsParameter>>(
      registry, "SendEventWithParameters", &AnalyticsManager::SendEventWithParameters);
  BindManager<std::string, std::vector<AnalyticsParameter>>(registry, "AddAttributes",
                                                            &AnalyticsManager::AddAttributes);
}
