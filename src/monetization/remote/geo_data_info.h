#pragma once

#include <string>

#include "monetization/remote/remote_settings_base.h"

// The geo-IP endpoint's reply: whether the lookup worked and the device's country.
struct GeoDataInfo {
  static constexpr const char* SuccessResult = "success";

  std::string status;
  std::string country;

  bool IsSuccess() const { return status == SuccessResult; }
  // "Country: Germany, Success: True"
  std::string ToString() const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("status", &GeoDataInfo::status).Field("country", &GeoDataInfo::country);
  }
};

class LocationRemoteSettings : public RemoteSettingsBase<GeoDataInfo> {
 public:
  static constexpr const char* kPath = "Settings/LocationRemoteSettings";

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<RemoteSettingsBase<GeoDataInfo>>();
  }
};
