#include "features/rate/rate_manager.h"

#include "platform/storage/storage_system.h"
#include "platform/window/address_opener.h"

bool RateManager::IsGameRated() const {
  return platform::StorageSystem::Get().Library().Load(kIsGameRatedKey, false);
}

void RateManager::SetIsGameRated(bool rated) {
  platform::StorageSystem::Get().Library().Save(kIsGameRatedKey, rated);
}

void RateManager::TryRateApp(bool force) {
  if (IsGameRated() && !force) return;
  if (!rateSettings) {
    platform::Log::Error("RateManager: no rateSettings; there is no store page to open");
    return;
  }
  // A link that could not be opened leaves the prompt to be offered again.
  if (platform::AddressOpener::Open(rateSettings->AppLink())) SetIsGameRated(true);
}
