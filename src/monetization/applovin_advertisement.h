#pragma once

#include <memory>
#include <string>

#include "monetization/advertisement_implemantation_base.h"
#include "monetization/applovin_settings.h"
#include "platform/ads/ad_mediation_sdk.h"
#include "platform/ads/rewarded_ad_outcome.h"
#include "platform/events/event.h"

// The adapter between the advertisement manager and the ad-mediation network: the manager's
// requests become network calls on the ad units of ApplovinSettings, and the network's events
// become the one-shot end-of-show callbacks the manager expects. Reloading after failures is
// the manager's business.
//
// A rewarded show ends true on the network's reward event, also when the reward comes up to
// RewardGraceSeconds after the ad was hidden (networks deliver it after the close routinely),
// and false when it fails to display or is hidden with no reward in that time. Every show's
// callback runs exactly once; repeated or late events are ignored. An interstitial always ends
// false (hidden or failed to display), so the manager reports it as "canceled".
class ApplovinAdvertisement : public AdvertisementImplemantationBase {
 public:
  // On the game's network (platform::AdMediation::Current()) with the settings asset.
  ApplovinAdvertisement();
  ApplovinAdvertisement(platform::IAdMediationSdk& sdk, const ApplovinSettings& settings);
  ~ApplovinAdvertisement() override;
  ApplovinAdvertisement(const ApplovinAdvertisement&) = delete;
  ApplovinAdvertisement& operator=(const ApplovinAdvertisement&) = delete;

  bool IsVideoReady() const override;
  bool IsInterstitialReady() const override;
  bool IsBannerReady() const override { return true; }

  // Hands the key to the network, starts it and makes the banner; `callback` runs when the
  // network reports itself initialized (at once when it already is).
  void Initialize(InitializeCallback callback) override;
  void ShowVideo(ShowCallback callback) override;
  void ShowInterstitial(ShowCallback callback) override;
  void ShowBanner() override;
  void HideBanner() override;
  void LoadVideo() override;
  void LoadInterstitial() override;
  // The banner is made once, at initialization.
  void LoadBanner() override {}
  void OnApplicationPause(bool) override {}

  // Calls the stored interstitial callback, if any, with `isSuccess` and clears it.
  void InvokeInterstitialCallback(bool isSuccess);

 private:
  void OnSdkInitialized();
  void Unsubscribe();

  platform::IAdMediationSdk& sdk_;
  const ApplovinSettings& settings_;
  InitializeCallback _initializeCallback;
  ShowCallback _interstitialCallback;
  std::unique_ptr<platform::RewardedAdOutcome> rewardedOutcome_;
  bool subscribed_ = false;
  platform::EventToken initializedToken_, interstitialFailedToken_, interstitialHiddenToken_;
};
