#include "monetization/applovin_advertisement.h"

#include "platform/ads/ad_mediation.h"

ApplovinAdvertisement::ApplovinAdvertisement()
    : ApplovinAdvertisement(platform::AdMediation::Current(), ApplovinSettings::Instance()) {}

ApplovinAdvertisement::ApplovinAdvertisement(platform::IAdMediationSdk& sdk,
                                             const ApplovinSettings& settings)
    : sdk_(sdk), settings_(settings) {}

ApplovinAdvertisement::~ApplovinAdvertisement() {
  Unsubscribe();
}

void ApplovinAdvertisement::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  sdk_.OnSdkInitialized.Remove(initializedToken_);
  sdk_.OnInterstitialDisplayFailed.Remove(interstitialFailedToken_);
  sdk_.OnInterstitialHidden.Remove(interstitialHiddenToken_);
  rewardedOutcome_.reset();
}

bool ApplovinAdvertisement::IsVideoReady() const {
  return sdk_.IsRewardedAdReady(settings_.RewardedAdUnitId);
}

bool ApplovinAdvertisement::IsInterstitialReady() const {
  return sdk_.IsInterstitialReady(settings_.InterstitialAdUnitId);
}

void ApplovinAdvertisement::Initialize(InitializeCallback callback) {
  _initializeCallback = std::move(callback);
  if (!subscribed_) {
    subscribed_ = true;
    initializedToken_ = sdk_.OnSdkInitialized.Add(
        [this](const platform::AdSdkConfiguration&) { OnSdkInitialized(); });
    const std::string interstitialUnit = settings_.InterstitialAdUnitId;
    interstitialFailedToken_ = sdk_.OnInterstitialDisplayFailed.Add(
        [this, interstitialUnit](const std::string& unit, const platform::AdErrorInfo&) {
          if (unit == interstitialUnit) InvokeInterstitialCallback(false);
        });
    interstitialHiddenToken_ =
        sdk_.OnInterstitialHidden.Add([this, interstitialUnit](const std::string& unit) {
          if (unit == interstitialUnit) InvokeInterstitialCallback(false);
        });
    rewardedOutcome_ = std::make_unique<platform::RewardedAdOutcome>(
        sdk_, settings_.RewardedAdUnitId, settings_.RewardGraceSeconds);
  }
  if (!settings_.BannerAdUnitId.empty()) {
    sdk_.CreateBanner(settings_.BannerAdUnitId, settings_.BannerPosition);
    sdk_.SetBannerBackgroundColor(settings_.BannerAdUnitId, settings_.BannerBackgroundColor);
  }
  sdk_.SetSdkKey(settings_.ApplovingSdkKey);
  if (sdk_.IsInitialized()) {
    OnSdkInitialized();
  } else {
    sdk_.InitializeSdk();
  }
}

void ApplovinAdvertisement::OnSdkInitialized() {
  if (_initializeCallback) _initializeCallback();
  if (settings_.UseDubug) sdk_.ShowMediationDebugger();
}

void ApplovinAdvertisement::ShowVideo(ShowCallback callback) {
  if (!rewardedOutcome_) {
    if (callback) callback(false);
    return;
  }
  rewardedOutcome_->Begin(std::move(callback));
  sdk_.ShowRewardedAd(settings_.RewardedAdUnitId);
}

void ApplovinAdvertisement::ShowInterstitial(ShowCallback callback) {
  _interstitialCallback = std::move(callback);
  sdk_.ShowInterstitial(settings_.InterstitialAdUnitId);
}

void ApplovinAdvertisement::InvokeInterstitialCallback(bool isSuccess) {
  ShowCallback callback = std::move(_interstitialCallback);
  _interstitialCallback = nullptr;
  if (callback) callback(isSuccess);
}

void ApplovinAdvertisement::ShowBanner() {
  sdk_.ShowBanner(settings_.BannerAdUnitId);
}

void ApplovinAdvertisement::HideBanner() {
  sdk_.HideBanner(settings_.BannerAdUnitId);
}

void ApplovinAdvertisement::LoadVideo() {
  sdk_.LoadRewardedAd(settings_.RewardedAdUnitId);
}

void ApplovinAdvertisement::LoadInterstitial() {
  sdk_.LoadInterstitial(settings_.InterstitialAdUnitId);
}
