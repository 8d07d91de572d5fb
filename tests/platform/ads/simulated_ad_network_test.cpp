#include "platform/ads/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/register_ad_types.h"
#include "platform/ads/rewarded_ad_outcome.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/log/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

using namespace platform;

namespace {

const std::string kInterstitial = "inter";
const std::string kRewarded = "rew";
const std::string kBanner = "banner";

std::string ErrorName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::NoFill:
      return "NoFill";
    case AdErrorCode::NotInitialized:
      return "NotInitialized";
    case AdErrorCode::UnknownAdUnit:
      return "UnknownAdUnit";
    case AdErrorCode::AdNotReady:
      return "AdNotReady";
    case AdErrorCode::AdAlreadyShown:
      return "AdAlreadyShown";
    case AdErrorCode::NetworkError:
      return "NetworkError";
    case AdErrorCode::DisplayFailed:
      return "DisplayFailed";
  }
  return "?";
}

// The simulated network of a headless engine on the manual clock, with short, exact timings:
// initialization 0.5 s, loads 2 s, interstitials 3 s, rewarded ads 4 s, every load filled.
// Every event it raises goes into `trace` as "<event> <unit>".
class SimulatedNetworkTest : public ::testing::Test {
 protected:
  SimulatedNetworkTest() {
    RegisterAdTypes(TypeRegistry::Global());
    network = &engine.GetSystem<SimulatedAdNetwork>();
    settings.initializationSeconds = 0.5f;
    settings.minLoadSeconds = settings.maxLoadSeconds = 2.0f;
    settings.fillRate = 1.0f;
    settings.interstitialSeconds = 3.0f;
    settings.rewardedSeconds = 4.0f;
    settings.adUnits = {{kInterstitial, AdFormat::Interstitial},
                        {kRewarded, AdFormat::Rewarded},
                        {kBanner, AdFormat::Banner}};
    network->SetSettings(settings);
    Trace();
  }

  void Trace() {
    auto note = [this](std::string what) {
      return [this, what](const std::string& unit) { trace.push_back(what + " " + unit); };
    };
    auto noteError = [this](std::string what) {
      return [this, what](const std::string& unit, const AdErrorInfo& error) {
        trace.push_back(what + " " + unit + " " + ErrorName(error.code));
      };
    };
    network->OnSdkInitialized.Add(
        [this](const AdSdkConfiguration&) { trace.push_back("initialized"); });
    network->OnInterstitialLoaded.Add(note("loaded"));
    network->OnInterstitialLoadFailed.Add(noteError("load failed"));
    network->OnInterstitialDisplayed.Add(note("displayed"));
    network->OnInterstitialDisplayFailed.Add(noteError("display failed"));
    network->OnInterstitialHidden.Add(note("hidden"));
    network->OnRewardedAdLoaded.Add(note("loaded"));
    network->OnRewardedAdLoadFailed.Add(noteError("load failed"));
    network->OnRewardedAdDisplayed.Add(note("displayed"));
    network->OnRewardedAdDisplayFailed.Add(noteError("display failed"));
    network->OnRewardedAdHidden.Add(note("hidden"));
    network->OnRewardedAdReceivedReward.Add(
        [this](const std::string& unit, const AdReward&) { trace.push_back("reward " + unit); });
  }

  void Use(const SimulatedAdNetworkSettings& changed) {
    settings = changed;
    network->SetSettings(settings);
  }
  void StepSeconds(double seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
  void Initialize() {
    network->SetSdkKey("sdk-key");
    network->InitializeSdk();
    StepSeconds(0.6);
    trace.clear();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(trace);
    return taken;
  }

  Engine engine;
  SimulatedAdNetwork* network = nullptr;
  SimulatedAdNetworkSettings settings;
  std::vector<std::string> trace;
};

TEST_F(SimulatedNetworkTest, InitializesOnceAfterItsDelay) {
  LogCapture log;
  network->SetSdkKey("sdk-key");
  network->InitializeSdk();
  network->InitializeSdk();
  StepSeconds(0.45);
  EXPECT_FALSE(network->IsInitialized());
  StepSeconds(0.1);
  EXPECT_TRUE(network->IsInitialized());
  network->InitializeSdk();
  StepSeconds(1.0);
  EXPECT_EQ(trace, std::vector<std::string>{"initialized"});
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SimulatedNetworkTest, LoadsArriveAfterTheLatencyFilledByTheFillRate) {
  for (float fill : {0.0f, 1.0f}) {  // a filled unit would ignore the next load
    SCOPED_TRACE(fill);
    SimulatedAdNetworkSettings changed = settings;
    changed.fillRate = fill;
    Use(changed);
    Initialize();
    network->LoadRewardedAd(kRewarded);
    network->LoadRewardedAd(kRewarded);  // already loading: one answer
    StepSeconds(1.9);
    EXPECT_TRUE(trace.empty());
    StepSeconds(0.2);
    EXPECT_EQ(Take(), std::vector<std::string>{fill > 0 ? "loaded rew" : "load failed rew NoFill"});
    EXPECT_EQ(network->IsRewardedAdReady(kRewarded), fill > 0);
    EXPECT_FALSE(network->IsInterstitialReady(kRewarded));
  }
}

TEST_F(SimulatedNetworkTest, BadLoadsFailInALaterFrame) {
  struct Case {
    bool initialized;
    AdFormat format;
    std::string unit;
    std::string expected;
  };
  for (const Case& c :
       {Case{false, AdFormat::Rewarded, kRewarded, "load failed rew NotInitialized"},
        Case{true, AdFormat::Interstitial, kRewarded, "load failed rew UnknownAdUnit"},
        Case{true, AdFormat::Rewarded, "", "load failed  UnknownAdUnit"},
        Case{true, AdFormat::Rewarded, "other", "load failed other UnknownAdUnit"}}) {
    SCOPED_TRACE(c.expected);
    if (c.initialized && !network->IsInitialized()) Initialize();
    if (c.format == AdFormat::Rewarded) network->LoadRewardedAd(c.unit);
    if (c.format == AdFormat::Interstitial) network->LoadInterstitial(c.unit);
    EXPECT_TRUE(trace.empty());
    engine.StepFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{c.expected});
  }
}

TEST_F(SimulatedNetworkTest, ShowsWithoutAnAdOrOverAnotherAdFailToDisplay) {
  Initialize();
  network->ShowRewardedAd(kRewarded);
  engine.StepFrames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"display failed rew AdNotReady"});

  network->LoadInterstitial(kInterstitial);
  network->LoadRewardedAd(kRewarded);
  StepSeconds(2.1);
  Take();
  network->ShowInterstitial(kInterstitial);
  network->ShowRewardedAd(kRewarded);
  engine.StepFrames(1);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"displayed inter", "display failed rew AdAlreadyShown"}));
  EXPECT_TRUE(network->IsRewardedAdReady(kRewarded));  // the refused ad stays loaded
  EXPECT_FALSE(network->IsInterstitialReady(kInterstitial));
}

// Headless, a watched rewarded ad closes by itself at its end and reports its reward and its
// hiding one frame apart, in the order the settings give; a tracker pays each show once.
TEST_F(SimulatedNetworkTest, HeadlessRewardedAdsRunToTheEndAndReportBothOrders) {
  struct Case {
    SimulatedRewardOrder order;
    std::vector<std::string> firstShow;
    std::vector<std::string> secondShow;
  };
  const std::vector<std::string> rewardFirst{"reward rew", "hidden rew"};
  const std::vector<std::string> hideFirst{"hidden rew", "reward rew"};
  for (const Case& c : {Case{SimulatedRewardOrder::RewardThenHide, rewardFirst, rewardFirst},
                        Case{SimulatedRewardOrder::HideThenReward, hideFirst, hideFirst},
                        Case{SimulatedRewardOrder::Alternate, rewardFirst, hideFirst}}) {
    SCOPED_TRACE(static_cast<int>(c.order));
    SimulatedAdNetworkSettings changed = settings;
    changed.rewardOrder = c.order;
    Use(changed);
    if (!network->IsInitialized()) Initialize();
    RewardedAdOutcome outcome(*network, kRewarded);
    for (const auto* expected : {&c.firstShow, &c.secondShow}) {
      network->LoadRewardedAd(kRewarded);
      StepSeconds(2.1);
      Take();
      std::vector<bool> paid;
      outcome.Begin([&paid](bool rewarded) { paid.push_back(rewarded); });
      network->ShowRewardedAd(kRewarded);
      ASSERT_TRUE(network->IsShowingAd());
      EXPECT_EQ(network->AdPage().Body()->GetText(), "Reward in 4 s");
      engine.StepFrames(1);
      EXPECT_EQ(Take(), std::vector<std::string>{"displayed rew"});
      StepSeconds(3.9);
      EXPECT_TRUE(trace.empty());
      EXPECT_TRUE(network->IsShowingAd());
      std::vector<std::string> ends;
      for (int frame = 0; frame < 12 && ends.size() < 2; ++frame) {
        engine.StepFrames(1);
        EXPECT_LE(trace.size(), 1u);  // one event a frame
        for (std::string& event : Take()) ends.push_back(event);
      }
      EXPECT_EQ(ends, *expected);
      EXPECT_FALSE(network->IsShowingAd());
      StepSeconds(3.0);
      EXPECT_EQ(paid, std::vector<bool>{true});
    }
  }
}

// The close button of a full-screen ad appears only when the ad may be closed: a rewarded ad's
// at its end, an interstitial's after interstitialCloseSeconds. The sound is muted meanwhile.
TEST_F(SimulatedNetworkTest, TheCloseButtonAppearsWhenTheAdMayBeClosedAndEndsIt) {
  SimulatedAdNetworkSettings changed = settings;
  changed.autoClose = SimulatedAdAutoClose::Never;
  changed.interstitialCloseSeconds = 1.5f;
  Use(changed);
  Initialize();
  AudioSystem& audio = engine.GetSystem<AudioEngineSystem>().System();
  UISystem& ui = engine.GetSystem<UISystem>();
  auto clickClose = [&] {
    ui.UpdateLayout();
    Rect button =
        network->AdPage().CloseButton()->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    Vector2 center{button.x + button.width / 2, button.y + button.height / 2};
    ui.InjectPointerDown(center);
    ui.InjectPointerUp(center);
    engine.StepFrames(2);
  };
  struct Case {
    AdFormat format;
    const std::string& unit;
    double hiddenUntil;  // the button is not there yet
    double shownFrom;
    std::vector<std::string> ends;
  };
  for (const Case& c :
       {Case{
            AdFormat::Rewarded, kRewarded, 3.8, 4.1, {"displayed rew", "reward rew", "hidden rew"}},
        Case{AdFormat::Interstitial,
             kInterstitial,
             1.3,
             1.6,
             {"displayed inter", "hidden inter"}}}) {
    SCOPED_TRACE(c.unit);
    c.format == AdFormat::Rewarded ? network->LoadRewardedAd(c.unit)
                                   : network->LoadInterstitial(c.unit);
    StepSeconds(2.1);
    Take();
    c.format == AdFormat::Rewarded ? network->ShowRewardedAd(c.unit)
                                   : network->ShowInterstitial(c.unit);
    EXPECT_TRUE(audio.IsMuted());
    StepSeconds(c.hiddenUntil);
    EXPECT_FALSE(network->AdPage().CloseButton()->gameObject()->ActiveInHierarchy());
    clickClose();
    EXPECT_TRUE(network->IsShowingAd());
    StepSeconds(c.shownFrom - c.hiddenUntil);
    EXPECT_TRUE(network->AdPage().CloseButton()->gameObject()->ActiveInHierarchy());
    clickClose();
    EXPECT_FALSE(network->IsShowingAd());
    EXPECT_FALSE(audio.IsMuted());
    EXPECT_EQ(Take(), c.ends);
  }

  // Closed before its end (as the network's own close call does), a rewarded ad grants nothing.
  network->LoadRewardedAd(kRewarded);
  StepSeconds(2.1);
  Take();
  network->ShowRewardedAd(kRewarded);
  StepSeconds(1.0);
  network->CloseAd();
  engine.StepFrames(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"displayed rew", "hidden rew"}));
}

TEST_F(SimulatedNetworkTest, BannersShowAndHideAndUnknownOnesAreReported) {
  Initialize();
  network->CreateBanner(kBanner, BannerPosition::BottomCenter);
  network->SetBannerBackgroundColor(kBanner, Color::red());
  EXPECT_FALSE(network->IsBannerVisible(kBanner));
  network->ShowBanner(kBanner);
  EXPECT_TRUE(network->IsBannerVisible(kBanner));
  network->HideBanner(kBanner);
  EXPECT_FALSE(network->IsBannerVisible(kBanner));

  LogCapture log;
  network->CreateBanner(kRewarded, BannerPosition::TopCenter);  // not a banner unit
  network->ShowBanner(kRewarded);
  EXPECT_FALSE(network->IsBannerVisible(kRewarded));
  EXPECT_TRUE(log.ContainsWarning("No banner ad unit \"rew\""));
  EXPECT_TRUE(log.ContainsWarning("\"rew\", which has no banner"));
}

TEST_F(SimulatedNetworkTest, SettingsOutOfRangeAreBroughtBackWithAWarning) {
  LogCapture log;
  SimulatedAdNetworkSettings bad;
  bad.SetName("SimulatedAdNetworkSettings");
  bad.fillRate = 1.5f;
  bad.minLoadSeconds = 2.0f;
  bad.maxLoadSeconds = 1.0f;
  bad.rewardedSeconds = -3.0f;
  network->SetSettings(bad);
  EXPECT_EQ(network->Settings().fillRate, 1.0f);
  EXPECT_EQ(network->Settings().maxLoadSeconds, 2.0f);
  EXPECT_EQ(network->Settings().rewardedSeconds, 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.ContainsWarning("SimulatedAdNetworkSettings: fillRate"));
}

}  // namespace
