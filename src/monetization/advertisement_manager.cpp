#include "monetization/advertisement_manager.h"

#include "monetization/analytics_keys.h"
#include "monetization/dummy_advertisement.h"
#include "platform/network/network_reachability.h"
#include "platform/analytics/analytics_system.h"
#include "platform/log/log.h"

using CustomUpdate::UnscaledTimer;
using Keys = AnalyticsKeys::Ads;

AdvertisementManager::AdvertisementManager(const AdvertisementManager& other)
    : SingletonComponent(other), timeBetweenAds(other.timeBetweenAds) {}

AdvertisementManager::~AdvertisementManager() = default;

void AdvertisementManager::SetCurrentAdvertisement(
    std::unique_ptr<AdvertisementImplemantationBase> advertisement) {
  if (initializeStarted_) {
    platform::Log::Warning(
        "AdvertisementManager: an ad adapter can't be installed after initialization");
    return;
  }
  currentAdvertisement = std::move(advertisement);
}

void AdvertisementManager::Initialize() {
  if (initializeStarted_) return;
  if (!currentAdvertisement) currentAdvertisement = std::make_unique<DummyAdvertisement>();
  initializeStarted_ = true;
  platform::Ref<AdvertisementManager> self(this);
  currentAdvertisement->Initialize([self] {
    AdvertisementManager* manager = self.Get();
    if (!manager) return;
    manager->TryLoadInterstitial();
    manager->TryLoadVideo();
    manager->TryLoadBanner();
  });
}

bool AdvertisementManager::EnsureAdapter(const char* request) {
  if (currentAdvertisement) return true;
  platform::Log::Error(std::string("AdvertisementManager: ") + request +
                       " before the manager was initialized");
  return false;
}

bool AdvertisementManager::HasInternet() const {
  return platform::Network::InternetReachability() != platform::NetworkReachability::NotReachable;
}

bool AdvertisementManager::CanShowAd() const {
  return !adLockerTimer || !adLockerTimer->IsRunning();
}

void AdvertisementManager::Report(const char* eventName, AdType adType,
                                  const std::string& placement, const char* result) {
  platform::AnalyticsSystem::Get().ReportEvent(eventName,
                                               {{Keys::Parameters::AdType, AdTypeName(adType)},
                                                {Keys::Parameters::Placement, placement},
                                                {Keys::Parameters::Result, result},
                                                {Keys::Parameters::Connection, HasInternet()}});
}

void AdvertisementManager::ShowVideo(ShowCallback showCallback, const std::string& placement) {
  const bool ready = currentAdvertisement && currentAdvertisement->IsVideoReady();
  Report(Keys::VideoAdsAvailable, AdType::Rewarded, placement,
         ready ? Keys::AdTryShowResult::Success : Keys::AdTryShowResult::NotAvailable);
  if (!HasInternet()) {
    ShowNoInternet();
    if (showCallback) showCallback(false);
    return;
  }
  if (!EnsureAdapter("a rewarded video was asked for")) {
    if (showCallback) showCallback(false);
    return;
  }
  if (!ready) {
    TryLoadVideo();
    ShowNoVideo();
    if (showCallback) showCallback(false);
    return;
  }
  ShowCallback finish = OnceOnly(AdType::Rewarded, placement, std::move(showCallback),
                                 &AdvertisementManager::TryLoadVideo);
  AdShowStarted(AdType::Rewarded, placement);
  currentAdvertisement->ShowVideo(std::move(finish));
}

void AdvertisementManager::ShowInterstitial(const std::string& placement) {
  const bool ready = currentAdvertisement && currentAdvertisement->IsInterstitialReady();
  Report(Keys::VideoAdsAvailable, AdType::Interstitial, placement,
         ready ? Keys::AdTryShowResult::Success : Keys::AdTryShowResult::NotAvailable);
  if (!EnsureAdapter("an interstitial was asked for")) return;
  if (!ready) {
    TryLoadInterstitial();
    return;
  }
  if (adLockerTimer && adLockerTimer->IsRunning()) return;
  ShowCallback finish = OnceOnly(AdType::Interstitial, placement, nullptr,
                                 &AdvertisementManager::TryLoadInterstitial);
  AdShowStarted(AdType::Interstitial, placement);
  currentAdvertisement->ShowInterstitial(std::move(finish));
}

AdvertisementManager::ShowCallback AdvertisementManager::OnceOnly(AdType adType,
                                                                  const std::string& placement,
                                                                  ShowCallback showCallback,
                                                                  Retry reload) {
  auto finished = std::make_shared<bool>(false);
  platform::Ref<AdvertisementManager> self(this);
  return [self, finished, adType, placement, showCallback = std::move(showCallback),
          reload](bool isSuccess) {
    if (*finished) {
      platform::Log::Warning(std::string("AdvertisementManager: the ") + AdTypeName(adType) +
                             " ad at placement \"" + placement +
                             "\" reported its end again; ignored");
      return;
    }
    *finished = true;
    // The caller first, so a reward is granted before the report and the lock.
    if (showCallback) showCallback(isSuccess);
    AdvertisementManager* manager = self.Get();
    if (!manager) return;
    manager->AdShowed(adType, placement, isSuccess);
    manager->AddAdLocker();
    (manager->*reload)();
  };
}

void AdvertisementManager::ShowBanner(const std::string& placement) {
  if (!EnsureAdapter("the banner was asked for")) return;
  if (!currentAdvertisement->IsBannerReady()) currentAdvertisement->LoadBanner();
  AdShowStarted(AdType::Banner, placement);
  AdShowed(AdType::Banner, placement, currentAdvertisement->IsBannerReady());
  currentAdvertisement->ShowBanner();
}

void AdvertisementManager::HideBanner() {
  if (currentAdvertisement) currentAdvertisement->HideBanner();
}

void AdvertisementManager::AdShowStarted(AdType adType, const std::string& placement) {
  Report(Keys::VideoAdsStarted, adType, placement, Keys::AdShowedResult::Start);
}

void AdvertisementManager::AdShowed(AdType adType, const std::string& placement, bool isSuccess) {
  Report(Keys::VideoAdsWatch, adType, placement,
         isSuccess ? Keys::AdShowedResult::Watched : Keys::AdShowedResult::Canceled);
}

void AdvertisementManager::TryLoadInterstitial() {
  if (!currentAdvertisement) return;
  TryLoad(currentAdvertisement->IsInterstitialReady(),
          &AdvertisementImplemantationBase::LoadInterstitial, interstitialLoadTimer,
          &AdvertisementManager::TryLoadInterstitial);
}

void AdvertisementManager::TryLoadVideo() {
  if (!currentAdvertisement) return;
  TryLoad(currentAdvertisement->IsVideoReady(), &AdvertisementImplemantationBase::LoadVideo,
          rewardedVideoLoadTimer, &AdvertisementManager::TryLoadVideo);
}

void AdvertisementManager::TryLoad(bool ready, Load load, std::unique_ptr<UnscaledTimer>& timer,
                                   Retry retry) {
  if (ready) return;
  if (timer) timer->Stop();
  (currentAdvertisement.get()->*load)();
  // Replacing the timer may destroy the one whose completion called this: timers allow that.
  timer = std::make_unique<UnscaledTimer>(kLoadRetrySeconds);
  timer->Start();
  timer->OnComplete.Add(this, retry);
}

void AdvertisementManager::TryLoadBanner() {
  if (currentAdvertisement && !currentAdvertisement->IsBannerReady()) {
    currentAdvertisement->LoadBanner();
  }
}

void AdvertisementManager::AddAdLocker() {
  if (adLockerTimer) adLockerTimer->Stop();
  adLockerTimer = std::make_unique<UnscaledTimer>(timeBetweenAds);
  adLockerTimer->Start();
}

void AdvertisementManager::OnApplicationPause(bool paused) {
  if (currentAdvertisement) currentAdvertisement->OnApplicationPause(paused);
}
