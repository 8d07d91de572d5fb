#pragma once

#include <string>

#include "platform/assets/asset.h"

// A document fetched once per run from `uri` and read into a T, with `defaultValue` standing
// in when nothing could be fetched.
template <class T>
class RemoteSettingsBase : public platform::Asset {
 public:
  std::string uri;
  T defaultValue;

  const std::string& Uri() const { return uri; }
  const T& DefaultValue() const { return defaultValue; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("uri", &RemoteSettingsBase::uri).Field("defaultValue", &RemoteSettingsBase::defaultValue);
  }
};
