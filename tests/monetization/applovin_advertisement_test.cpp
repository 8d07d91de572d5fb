#include "monetization/applovin_advertisement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "advertisement_fixture.h"
#include "platform/ads/scriptable_ad_network.h"

using namespace ads_test;
using platform::AdFormat;

namespace {

const std::string kRewarded = "rewarded-unit";
const std::string kInterstitial = "interstitial-unit";
const std::string kBanner = "banner-unit";

class ApplovinAdvertisementTest : public AdvertisementTest {
 protected:
  ApplovinAdvertisementTest() {
    settings.ApplovingSdkKey = "secret-sdk-key";
    settings.RewardedAdUnitId = kRewarded;
    settings.InterstitialAdUnitId = kInterstitial;
    settings.BannerAdUnitId = kBanner;
    settings.RewardGraceSeconds = 2.0f;
  }
  // The manager's adapter goes with the engine, before the network it listens to.
  ~ApplovinAdvertisementTest() override { engine_.reset(); }

  platform::ScriptableAdNetwork network;
  ApplovinSettings settings;
};

TEST_F(ApplovinAdvertisementTest, InitializationHandsTheKeyMakesTheBannerAndCallsBackWhenReady) {
  settings.UseDubug = true;
  ApplovinAdvertisement adapter(network, settings);
  EXPECT_TRUE(adapter.IsBannerReady());  // before initialization too
  int ready = 0;
  adapter.Initialize([&] {
    ++ready;
    EXPECT_EQ(network.DebuggerCalls(), 0);  // the debugger opens after the manager's step
  });
  EXPECT_EQ(network.SdkKey(), "secret-sdk-key");
  EXPECT_EQ(network.InitializeCalls(), 1);
  EXPECT_EQ(network.BannerCalls(),
            (std::vector<std::string>{"create banner-unit BottomCenter", "color banner-unit"}));
  EXPECT_EQ(ready, 0);
  network.DeliverInitialized();
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(network.DebuggerCalls(), 1);

  adapter.ShowBanner();
  adapter.HideBanner();
  adapter.LoadBanner();
  EXPECT_EQ(network.BannerCalls().size(), 4u);
  EXPECT_EQ(network.BannerCalls().back(), "hide banner-unit");
}

TEST_F(ApplovinAdvertisementTest, WithoutABannerUnitNoBannerIsMadeAndANetworkUpAlreadyCallsBack) {
  settings.BannerAdUnitId.clear();
  network.DeliverInitialized();
  ApplovinAdvertisement adapter(network, settings);
  int ready = 0;
  adapter.Initialize([&] { ++ready; });
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(network.BannerCalls().empty());
  EXPECT_EQ(network.DebuggerCalls(), 0);
}

// Every order of events a network may send for one rewarded show, with when each comes (real
// seconds after the show): the callback hears exactly one result.
TEST_F(ApplovinAdvertisementTest, ARewardedShowEndsOnceWhateverTheNetworkSends) {
  struct Step {
    double at;
    const char* event;  // "reward", "hidden", "failed", "other-reward" (another unit's)
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool rewarded;
  };
  const std::vector<Case> cases{
      {"reward then hidden", {{0.5, "reward"}, {0.6, "hidden"}}, true},
      {"hidden then reward within the grace", {{0.5, "hidden"}, {2.0, "reward"}}, true},
      {"hidden, no reward", {{0.5, "hidden"}}, false},
      {"hidden then a reward after the grace", {{0.5, "hidden"}, {3.0, "reward"}}, false},
      {"failed to display", {{0.1, "failed"}}, false},
      {"failed, then a stray reward", {{0.1, "failed"}, {0.2, "reward"}}, false},
      {"reward, hidden and both again",
       {{0.5, "reward"}, {0.5, "reward"}, {0.6, "hidden"}, {0.7, "hidden"}},
       true},
      {"another unit's reward", {{0.5, "other-reward"}, {0.6, "hidden"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartEngine();
    platform::ScriptableAdNetwork sdk;
    ApplovinAdvertisement adapter(sdk, settings);
    adapter.Initialize(nullptr);
    sdk.DeliverInitialized();
    sdk.DeliverLoaded(AdFormat::Rewarded, kRewarded);
    ASSERT_TRUE(adapter.IsVideoReady());
    Caller caller;
    adapter.ShowVideo(caller.Callback());
    EXPECT_EQ(sdk.ShowCount(AdFormat::Rewarded), 1);
    EXPECT_FALSE(adapter.IsVideoReady());
    double now = 0.0;
    for (const Step& step : c.steps) {
      StepSeconds(step.at - now);
      now = step.at;
      const std::string event = step.event;
      if (event == "reward") sdk.DeliverReward(kRewarded);
      if (event == "other-reward") sdk.DeliverReward(kInterstitial);
      if (event == "hidden") sdk.DeliverHidden(AdFormat::Rewarded, kRewarded);
      if (event == "failed") sdk.DeliverDisplayFailed(AdFormat::Rewarded, kRewarded);
    }
    StepSeconds(5.0);
    EXPECT_EQ(caller.results, std::vector<bool>{c.rewarded});
  }
}

TEST_F(ApplovinAdvertisementTest, AnInterstitialEndsFalseOnceWhenClosedOrFailed) {
  for (const char* end : {"hidden", "failed"}) {
    SCOPED_TRACE(end);
    platform::ScriptableAdNetwork sdk;
    ApplovinAdvertisement adapter(sdk, settings);
    adapter.Initialize(nullptr);
    sdk.DeliverInitialized();
    adapter.LoadInterstitial();
    EXPECT_EQ(sdk.LoadCount(AdFormat::Interstitial), 1);
    sdk.DeliverLoaded(AdFormat::Interstitial, kInterstitial);
    ASSERT_TRUE(adapter.IsInterstitialReady());
    Caller caller;
    adapter.ShowInterstitial(caller.Callback());
    sdk.DeliverHidden(AdFormat::Interstitial, kRewarded);  // another unit's: ignored
    EXPECT_TRUE(caller.results.empty());
    for (int i = 0; i < 2; ++i) {
      if (std::string(end) == "hidden") sdk.DeliverHidden(AdFormat::Interstitial, kInterstitial);
      if (std::string(end) == "failed") {
        sdk.DeliverDisplayFailed(AdFormat::Interstitial, kInterstitial);
      }
    }
    EXPECT_EQ(caller.results, std::vector<bool>{false});
  }
}

// With the manager on top: the loaders start once the network is initialized, a failed display
// reaches the caller once and restarts loading, and the key reaches neither the log nor
// analytics.
TEST_F(ApplovinAdvertisementTest, TheManagerLoadsAfterInitializationAndReloadsAfterAFailure) {
  platform::LogCapture log;
  auto* object = platform::CreateObject("AdvertisementManager");
  auto* manager = object->AddComponent<TestAdvertisementManager>();
  manager->SetCurrentAdvertisement(std::make_unique<ApplovinAdvertisement>(network, settings));
  AdvertisementManager::Instance().DummyCall();
  EXPECT_EQ(network.LoadCount(AdFormat::Rewarded), 0);
  network.DeliverInitialized();
  EXPECT_EQ(network.LoadCount(AdFormat::Rewarded), 1);
  EXPECT_EQ(network.LoadCount(AdFormat::Interstitial), 1);

  network.DeliverLoaded(AdFormat::Rewarded, kRewarded);
  Caller caller;
  manager->ShowVideo(caller.Callback(), "");
  network.DeliverDisplayFailed(AdFormat::Rewarded, kRewarded);
  network.DeliverHidden(AdFormat::Rewarded, kRewarded);
  StepSeconds(3.0);
  EXPECT_EQ(caller.results, std::vector<bool>{false});
  EXPECT_EQ(network.LoadCount(AdFormat::Rewarded), 2);

  for (const std::string& report : Reports()) {
    EXPECT_EQ(report.find("secret-sdk-key"), std::string::npos) << report;
  }
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("secret-sdk-key"), std::string::npos) << entry.message;
  }
}

}  // namespace
