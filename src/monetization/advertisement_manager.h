#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/singletons/singleton_component.h"
#include "core/timers/unscaled_timer.h"
#include "monetization/ad_type.h"
#include "monetization/advertisement_implemantation_base.h"
#include "platform/assets/field_builder.h"

// The one door through which the game shows ads: rewarded videos, interstitials and the
// banner. It hides the network behind an adapter (a DummyAdvertisement unless one is installed
// before or during Initialize), keeps rewarded and interstitial ads loaded by asking for a load
// every 5 real seconds while one is missing, keeps interstitials away for timeBetweenAds real
// seconds after any finished ad, and reports every attempt to analytics ("video_ads_available",
// "video_ads_started", "video_ads_watch").
//
// A show's callback runs exactly once: a repeated end reported by the adapter is logged and
// ignored, so nothing is paid twice. An adapter that never reports the end leaves the show
// unfinished (no report, no lock); later requests are served as usual.
class AdvertisementManager : public SingletonComponent<AdvertisementManager> {
 public:
  using ShowCallback = std::function<void(bool)>;
  static constexpr float kLoadRetrySeconds = 5.0f;

  AdvertisementManager() = default;
  // Copies the designer settings only; a copy has no adapter and no timers.
  AdvertisementManager(const AdvertisementManager& other);
  ~AdvertisementManager() override;

  // Installs the dummy adapter when none is installed, then starts the adapter; once it is
  // ready, loading of interstitials, rewarded videos and the banner begins.
  void Initialize() override;

  // Shows a rewarded video. `showCallback` (may be empty) hears true once when the reward is
  // earned, false when there is no reward (no network, no ad loaded, closed early, failed).
  // Callers grant the reward only on true.
  virtual void ShowVideo(ShowCallback showCallback, const std::string& placement);
  // Shows an interstitial when one is loaded and the lock allows; nothing is reported back.
  virtual void ShowInterstitial(const std::string& placement);
  virtual void ShowBanner(const std::string& placement);
  virtual void HideBanner();
  // Called when a rewarded request fails for lack of an ad or of a network; empty here.
  virtual void ShowNoVideo() {}
  virtual void ShowNoInternet() {}
  virtual void AdShowStarted(AdType adType, const std::string& placement);
  virtual void AdShowed(AdType adType, const std::string& placement, bool isSuccess);

  void TryLoadInterstitial();
  void TryLoadVideo();
  void TryLoadBanner();
  // Starts, or restarts, the interstitial lock.
  void AddAdLocker();

  void OnApplicationPause(bool paused) override;

  AdvertisementImplemantationBase* CurrentAdvertisement() const {
    return currentAdvertisement.get();
  }
  // Installs the adapter. Allowed until Initialize has started it; later calls are refused with
  // a warning (the running adapter may still owe callbacks).
  void SetCurrentAdvertisement(std::unique_ptr<AdvertisementImplemantationBase> advertisement);
  // The platform reports the network reachable (by carrier data or local network).
  bool HasInternet() const;
  // No interstitial lock is running.
  bool CanShowAd() const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("timeBetweenAds", &AdvertisementManager::timeBetweenAds,
            platform::FieldRange::AtLeast(0));
  }

 protected:
  float timeBetweenAds = 30.0f;
  std::unique_ptr<AdvertisementImplemantationBase> currentAdvertisement;
  std::unique_ptr<CustomUpdate::UnscaledTimer> adLockerTimer;
  std::unique_ptr<CustomUpdate::UnscaledTimer> interstitialLoadTimer;
  std::unique_ptr<CustomUpdate::UnscaledTimer> rewardedVideoLoadTimer;

 private:
  using Load = void (AdvertisementImplemantationBase::*)();
  using Retry = void (AdvertisementManager::*)();

  // Asks for a load unless the ad is ready, and schedules the next try in 5 real seconds.
  void TryLoad(bool ready, Load load, std::unique_ptr<CustomUpdate::UnscaledTimer>& timer,
               Retry retry);
  // The adapter's end-of-show callback: runs `showCallback` and then `finish` once, whatever the
  // adapter does; a repeat is logged.
  ShowCallback OnceOnly(AdType adType, const std::string& placement, ShowCallback showCallback,
                        Retry reload);
  void Report(const char* eventName, AdType adType, const std::string& placement,
              const char* result);
  bool EnsureAdapter(const char* request);

  bool initializeStarted_ = false;
};
