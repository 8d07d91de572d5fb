#pragma once

#include <string>

#include "platform/ads/ad_types.h"
#include "platform/events/event.h"
#include "platform/math/color.h"

namespace platform {

// An ad-mediation network: full-screen interstitial and rewarded ads and banners, each asked
// for by ad unit id. Requests return at once; every outcome arrives later as one of the events
// below, on the main thread. A loaded full-screen ad is used up by showing it.
//
// Rewarded shows end with "hidden" (the ad left the screen) and, when the player earned it,
// "received reward"; the two come in either order, so the reward is granted on the reward event
// only. The SDK key and ad unit ids come from the game's settings assets; implementations never
// log the key.
class IAdMediationSdk {
 public:
  virtual ~IAdMediationSdk() = default;

  virtual void SetSdkKey(std::string sdkKey) = 0;
  // Starts the network; OnSdkInitialized follows.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  // A banner is created once, hidden, and then shown and hidden at will.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // The network's own page of ad units and their states, for developers.
  virtual void ShowMediationDebugger() = 0;

  Event<const AdSdkConfiguration&> OnSdkInitialized;

  Event<const std::string&> OnInterstitialLoaded;
  Event<const std::string&, const AdErrorInfo&> OnInterstitialLoadFailed;
  Event<const std::string&> OnInterstitialDisplayed;
  Event<const std::string&, const AdErrorInfo&> OnInterstitialDisplayFailed;
  Event<const std::string&> OnInterstitialHidden;

  Event<const std::string&> OnRewardedAdLoaded;
  Event<const std::string&, const AdErrorInfo&> OnRewardedAdLoadFailed;
  Event<const std::string&> OnRewardedAdDisplayed;
  Event<const std::string&, const AdErrorInfo&> OnRewardedAdDisplayFailed;
  Event<const std::string&> OnRewardedAdClicked;
  Event<const std::string&> OnRewardedAdHidden;
  Event<const std::string&, const AdReward&> OnRewardedAdReceivedReward;

 protected:
  // The full-screen events of either format, for implementations.
  void RaiseLoaded(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Interstitial) OnInterstitialLoaded.Invoke(adUnitId);
    if (format == AdFormat::Rewarded) OnRewardedAdLoaded.Invoke(adUnitId);
  }
  void RaiseLoadFailed(AdFormat format, const std::string& adUnitId, const AdErrorInfo& error) {
    if (format == AdFormat::Interstitial) OnInterstitialLoadFailed.Invoke(adUnitId, error);
    if (format == AdFormat::Rewarded) OnRewardedAdLoadFailed.Invoke(adUnitId, error);
  }
  void RaiseDisplayed(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Interstitial) OnInterstitialDisplayed.Invoke(adUnitId);
    if (format == AdFormat::Rewarded) OnRewardedAdDisplayed.Invoke(adUnitId);
  }
  void RaiseDisplayFailed(AdFormat format, const std::string& adUnitId, const AdErrorInfo& error) {
    if (format == AdFormat::Interstitial) OnInterstitialDisplayFailed.Invoke(adUnitId, error);
    if (format == AdFormat::Rewarded) OnRewardedAdDisplayFailed.Invoke(adUnitId, error);
  }
  void RaiseHidden(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Interstitial) OnInterstitialHidden.Invoke(adUnitId);
    if (format == AdFormat::Rewarded) OnRewardedAdHidden.Invoke(adUnitId);
  }
};

}  // namespace platform
