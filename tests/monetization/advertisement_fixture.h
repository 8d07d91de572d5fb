#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "monetization/advertisement_implemantation_base.h"
#include "monetization/advertisement_manager.h"
#include "platform/network/network_reachability.h"
#include "platform/analytics/analytics_system.h"
#include "platform/analytics/memory_analytics_backend.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace ads_test {

// An adapter the test drives: readiness is set by hand, every request is counted and every
// show keeps its callback for the test to call (once, twice or never).
class ScriptedAdvertisement : public AdvertisementImplemantationBase {
 public:
  bool videoReady = false;
  bool interstitialReady = false;
  bool bannerReady = true;
  // Whether Initialize calls back at once; otherwise the test calls initializeCallback.
  bool initializeAtOnce = true;

  int videoLoads = 0;
  int interstitialLoads = 0;
  int bannerLoads = 0;
  int bannerShows = 0;
  int bannerHides = 0;
  std::vector<bool> pauses;
  InitializeCallback initializeCallback;
  std::vector<ShowCallback> videoShows;
  std::vector<ShowCallback> interstitialShows;

  bool IsVideoReady() const override { return videoReady; }
  bool IsInterstitialReady() const override { return interstitialReady; }
  bool IsBannerReady() const override { return bannerReady; }
  void Initialize(InitializeCallback callback) override {
    initializeCallback = std::move(callback);
    if (initializeAtOnce && initializeCallback) initializeCallback();
  }
  // A shown ad is used up, as on a network.
  void ShowVideo(ShowCallback callback) override {
    videoReady = false;
    videoShows.push_back(std::move(callback));
  }
  void ShowInterstitial(ShowCallback callback) override {
    interstitialReady = false;
    interstitialShows.push_back(std::move(callback));
  }
  void ShowBanner() override { ++bannerShows; }
  void HideBanner() override { ++bannerHides; }
  void LoadVideo() override { ++videoLoads; }
  void LoadInterstitial() override { ++interstitialLoads; }
  void LoadBanner() override { ++bannerLoads; }
  void OnApplicationPause(bool isPaused) override { pauses.push_back(isPaused); }
};

// The manager with a hand on its designer setting and its two hooks counted.
class TestAdvertisementManager : public AdvertisementManager {
 public:
  int noVideoCalls = 0;
  int noInternetCalls = 0;
  void SetTimeBetweenAds(float seconds) { timeBetweenAds = seconds; }
  void ShowNoVideo() override { ++noVideoCalls; }
  void ShowNoInternet() override { ++noInternetCalls; }
};

// Records what a caller of ShowVideo hears.
struct Caller {
  std::vector<bool> results;
  AdvertisementManager::ShowCallback Callback() {
    return [this](bool rewarded) { results.push_back(rewarded); };
  }
};

// An engine on the manual clock whose analytics go to memory and whose network reachability
// the test sets.
class AdvertisementTest : public ::testing::Test {
 protected:
  AdvertisementTest() { StartEngine(); }
  ~AdvertisementTest() override {
    engine_.reset();
    platform::AnalyticsSystem::SetBackend(nullptr);
  }

  // Ends the running engine, if any, and starts a fresh one (for cases in a loop).
  void StartEngine() {
    engine_.reset();
    backend = std::make_shared<platform::MemoryAnalyticsBackend>();
    platform::AnalyticsSystem::SetBackend(backend);
    reachability = std::make_shared<platform::ScriptableNetworkReachability>();
    engine_ = std::make_unique<platform::Engine>();
    platform::Network::InstallReachability(reachability);
    seenReports = 0;
  }
  platform::Engine& engine() { return *engine_; }

  // Puts a manager with `adapter` into the scene and initializes it through Instance().
  TestAdvertisementManager& MakeManager(std::unique_ptr<ScriptedAdvertisement> adapter = nullptr,
                                        float timeBetweenAds = 10.0f) {
    auto* object = platform::CreateObject("AdvertisementManager");
    auto* manager = object->AddComponent<TestAdvertisementManager>();
    manager->SetTimeBetweenAds(timeBetweenAds);
    if (adapter) manager->SetCurrentAdvertisement(std::move(adapter));
    EXPECT_EQ(&AdvertisementManager::Instance(), manager);
    return *manager;
  }

  ScriptedAdvertisement& MakeAdapter() {
    auto adapter = std::make_unique<ScriptedAdvertisement>();
    ScriptedAdvertisement& ref = *adapter;
    pendingAdapter = std::move(adapter);
    return ref;
  }
  // MakeAdapter() then MakeManager with it.
  TestAdvertisementManager& MakeManagerWithAdapter(float timeBetweenAds = 10.0f) {
    return MakeManager(std::move(pendingAdapter), timeBetweenAds);
  }

  // Every analytics event reported so far, one line each: name, then each parameter as
  // name=value in order, text quoted.
  std::vector<std::string> Reports() {
    platform::AnalyticsSystem::Get().Flush();
    std::vector<std::string> lines;
    for (const platform::AnalyticsEvent& event : backend->Events()) {
      std::string line = event.name;
      for (const platform::AnalyticsParameter& p : event.parameters) {
        line += " " + p.name + "=";
        switch (p.value.Type()) {
          case platform::AnalyticsValueType::Text:
            line += "\"" + p.value.Text() + "\"";
            break;
          case platform::AnalyticsValueType::Boolean:
            line += p.value.Boolean() ? "true" : "false";
            break;
          default:
            line += "?";
        }
      }
      lines.push_back(line);
    }
    return lines;
  }
  std::vector<std::string> TakeReports() {
    std::vector<std::string> lines = Reports();
    std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(seenReports),
                                   lines.end());
    seenReports = lines.size();
    return fresh;
  }

  void StepSeconds(double seconds) {
    engine().StepFrames(static_cast<int>(seconds * 60.0 + 0.5), 1.0 / 60.0);
  }

  std::shared_ptr<platform::MemoryAnalyticsBackend> backend;
  std::shared_ptr<platform::ScriptableNetworkReachability> reachability;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<ScriptedAdvertisement> pendingAdapter;
  size_t seenReports = 0;
};

// The report lines of an ad event: "<event> ad_type=.. placement=.. result=.. connection=..".
inline std::string AdReport(const std::string& event, const std::string& adType,
                            const std::string& placement, const std::string& result,
                            bool connection = true) {
  return event + " ad_type=\"" + adType + "\" placement=\"" + placement + "\" result=\"" + result +
         "\" connection=" + (connection ? "true" : "false");
}

}  // namespace ads_test
