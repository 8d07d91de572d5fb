#include "ui/game/skate_advertisement_manager.h"

#include "game/statistics_manager.h"
#include "monetization/applovin_advertisement.h"

void SkateAdvertisementManager::Initialize() {
  if (!CurrentAdvertisement()) SetCurrentAdvertisement(std::make_unique<ApplovinAdvertisement>());
  AdvertisementManager::Initialize();
}

void SkateAdvertisementManager::ShowInterstitial(const std::string& placement) {
  if (StatisticsManager::Instance().CompletedLevelsCount() >= levelsCountToShowAds) {
    AdvertisementManager::ShowInterstitial(placement);
  }
}
