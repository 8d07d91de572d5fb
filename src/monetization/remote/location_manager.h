#pragma once

#include <functional>

#include "core/singletons/singleton_component.h"
#include "monetization/remote/geo_data_info.h"

// The device's country, from the geo-IP endpoint that `locationRemoteSettings` names.
class LocationManager : public SingletonComponent<LocationManager> {
 public:
  platform::Ref<LocationRemoteSettings> locationRemoteSettings;

  void GetGeographicalCoordinates(std::function<void(const GeoDataInfo&)> callback);

  template <class F>
  static void Reflect(F& f) {
    f.Field("locationRemoteSettings", &LocationManager::locationRemoteSettings);
  }
};
