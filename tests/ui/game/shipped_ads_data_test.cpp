/*
 * Runs the ad manager and its settings against the real assets folder instead of data written in
 * the test. The fixture registers the types and points the resource root at that folder, and each
 * test then loads through the normal path and expects an empty log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "monetization/advertisement_fixture.h"
#include "monetization/analytics/apps_flyer_analytics_data.h"
#include "monetization/register_monetization_types.h"
#include "platform/ads/simulated_ad_network_settings.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "ui/game/register_skate_ads_types.h"
#include "ui/game/skate_advertisement_manager.h"

using namespace ads_test;

namespace {

class ShippedAdsData : public AdvertisementTest {
 protected:
  ShippedAdsData() {
    // Types and root are set in the constructor, so both are in place before a test body first
    // asks for the manager or an asset.
    RegisterMonetizationTypes(platform::TypeRegistry::Global());
    RegisterSkateAdsTypes(platform::TypeRegistry::Global());
    platform::Resources::SetRoot(std::filesystem::path(SKATE_SOURCE_DIR) / "assets");
  }
};

TEST_F(ShippedAdsData, TheManagerTemplateMakesTheGameManagerWithItsSettings) {
  platform::LogCapture log;
  AdvertisementManager& manager = AdvertisementManager::Instance();
  // The cast gives null if the instance is a plain AdvertisementManager rather than the game's
  // subclass.
  EXPECT_NE(dynamic_cast<SkateAdvertisementManager*>(&manager), nullptr);
  EXPECT_NE(manager.CurrentAdvertisement(), nullptr);
  // The streamed message is evaluated only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(ShippedAdsData, SettingsAssetsLoadWithoutProblems) {
  platform::LogCapture log;
  const auto* network = platform::Resources::LoadAsset<platform::SimulatedAdNetworkSettings>(
      platform::SimulatedAdNetworkSettings::kPath);
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->adUnits.size(), 3u);
  EXPECT_GT(network->fillRate, 0.0f);
  EXPECT_NE(
      platform::Resources::LoadAsset<MonetizationFramework::Analytics::AppsFlyerAnalyticsData>(
          "Settings/AppsFlyerAnalyticsData"),
      nullptr);
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

}  // namespace
