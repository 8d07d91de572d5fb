#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_mediation_sdk.h"

namespace platform {

// An ad network for tests: it records every request and does nothing by itself; the test
// delivers each outcome by hand (in any order, twice, or never). A delivered load makes the
// unit ready until the next show of it, as on a real network.
class ScriptableAdNetwork final : public IAdMediationSdk {
 public:
  struct Request {
    AdFormat format;
    std::string adUnitId;
    bool operator==(const Request&) const = default;
  };

  void SetSdkKey(std::string sdkKey) override { sdkKey_ = std::move(sdkKey); }
  void InitializeSdk() override { ++initializeCalls_; }
  bool IsInitialized() const override { return initialized_; }

  void LoadInterstitial(const std::string& adUnitId) override {
    loads_.push_back({AdFormat::Interstitial, adUnitId});
  }
  bool IsInterstitialReady(const std::string& adUnitId) const override {
    return IsReady(AdFormat::Interstitial, adUnitId);
  }
  void ShowInterstitial(const std::string& adUnitId) override {
    Show(AdFormat::Interstitial, adUnitId);
  }

  void LoadRewardedAd(const std::string& adUnitId) override {
    loads_.push_back({AdFormat::Rewarded, adUnitId});
  }
  bool IsRewardedAdReady(const std::string& adUnitId) const override {
    return IsReady(AdFormat::Rewarded, adUnitId);
  }
  void ShowRewardedAd(const std::string& adUnitId) override { Show(AdFormat::Rewarded, adUnitId); }

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override {
    bannerCalls_.push_back("create " + adUnitId + " " +
                           (position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter"));
  }
  void SetBannerBackgroundColor(const std::string& adUnitId, Color) override {
    bannerCalls_.push_back("color " + adUnitId);
  }
  void ShowBanner(const std::string& adUnitId) override {
    bannerCalls_.push_back("show " + adUnitId);
  }
  void HideBanner(const std::string& adUnitId) override {
    bannerCalls_.push_back("hide " + adUnitId);
  }
  void ShowMediationDebugger() override { ++debuggerCalls_; }

  // What the game asked for.
  const std::string& SdkKey() const { return sdkKey_; }
  int InitializeCalls() const { return initializeCalls_; }
  const std::vector<Request>& Loads() const { return loads_; }
  int LoadCount(AdFormat format) const { return Count(loads_, format); }
  const std::vector<Request>& Shows() const { return shows_; }
  int ShowCount(AdFormat format) const { return Count(shows_, format); }
  const std::vector<std::string>& BannerCalls() const { return bannerCalls_; }
  int DebuggerCalls() const { return debuggerCalls_; }

  // Outcomes, raised at once.
  void DeliverInitialized(AdSdkConfiguration configuration = {}) {
    initialized_ = true;
    OnSdkInitialized.Invoke(configuration);
  }
  void DeliverLoaded(AdFormat format, const std::string& adUnitId) {
    ready_[{format, adUnitId}] = true;
    RaiseLoaded(format, adUnitId);
  }
  void DeliverLoadFailed(AdFormat format, const std::string& adUnitId,
                         AdErrorInfo error = {AdErrorCode::NoFill, "no fill"}) {
    RaiseLoadFailed(format, adUnitId, error);
  }
  void DeliverDisplayFailed(AdFormat format, const std::string& adUnitId,
                            AdErrorInfo error = {AdErrorCode::AdNotReady, "not ready"}) {
    RaiseDisplayFailed(format, adUnitId, error);
  }
  void DeliverHidden(AdFormat format, const std::string& adUnitId) {
    RaiseHidden(format, adUnitId);
  }
  void DeliverReward(const std::string& adUnitId, AdReward reward = {"reward", 1}) {
    OnRewardedAdReceivedReward.Invoke(adUnitId, reward);
  }

 private:
  bool IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = ready_.find({format, adUnitId});
    return it != ready_.end() && it->second;
  }
  void Show(AdFormat format, const std::string& adUnitId) {
    shows_.push_back({format, adUnitId});
    ready_[{format, adUnitId}] = false;
  }
  static int Count(const std::vector<Request>& requests, AdFormat format) {
    int count = 0;
    for (const Request& r : requests) count += r.format == format ? 1 : 0;
    return count;
  }

  std::string sdkKey_;
  int initializeCalls_ = 0;
  bool initialized_ = false;
  std::vector<Request> loads_;
  std::vector<Request> shows_;
  std::vector<std::string> bannerCalls_;
  int debuggerCalls_ = 0;
  std::map<std::pair<AdFormat, std::string>, bool> ready_;
};

}  // namespace platform
