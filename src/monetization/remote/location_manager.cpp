#include "monetization/remote/location_manager.h"

#include "monetization/remote/remote_utils.h"

void LocationManager::GetGeographicalCoordinates(std::function<void(const GeoDataInfo&)> callback) {
  const LocationRemoteSettings* settings = locationRemoteSettings.Get();
  if (!settings) settings = platform::Resources::LoadAsset<LocationRemoteSettings>(
                     LocationRemoteSettings::kPath);
  if (!settings) {
    platform::Log::Error(std::string("Can't find resource of ") + LocationRemoteSettings::kPath);
    if (callback) callback(GeoDataInfo{});
    return;
  }
  RemoteUtils::GetRemoteInfo<GeoDataInfo>(*settings, std::move(callback));
}
