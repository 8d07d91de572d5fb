#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "monetization/remote/json_record_reader.h"
#include "monetization/remote/remote_manager.h"
#include "monetization/remote/remote_settings_base.h"
#include "platform/log/log.h"

namespace RemoteUtils {

// Parses `text` as a JSON object into a T; a text that is not a JSON object is reported
// (naming `uri` and what was wrong) and yields `fallback`.
template <class T>
T ParseRecord(const std::string& text, const std::string& uri, const T& fallback) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    platform::Log::Error("Remote settings: the reply of " + uri +
                         (json.is_discarded() ? " is not valid JSON" : " is not a JSON object") +
                         "; the defaults are used");
    return fallback;
  }
  T record{};
  JsonRecordReader<T> reader(json, record);
  T::Reflect(reader);
  for (const std::string& name : reader.Mistyped()) {
    platform::Log::Warning("Remote settings: member \"" + name + "\" of the reply of " + uri +
                           " has the wrong type; it is left at its default");
  }
  return record;
}

// Delivers the record at settings.Uri(), or settings.DefaultValue() when nothing could be
// fetched (no address set, offline, a failed download, an empty reply) or the reply is not a JSON object.
template <class T>
void GetRemoteInfo(const RemoteSettingsBase<T>& settings, std::function<void(const T&)> callback) {
  T fallback = settings.DefaultValue();
  std::string uri = settings.Uri();
  if (uri.empty()) {  // no endpoint configured: nothing to fetch
    if (callback) callback(fallback);
    return;
  }
  RemoteManager::Instance().GetRemoteInfo(
      uri, [callback = std::move(callback), fallback, uri](const std::string& text) {
        if (!callback) return;
        if (text.empty()) {
          callback(fallback);
        } else {
          callback(ParseRecord<T>(text, uri, fallback));
        }
      });
}

}  // namespace RemoteUtils
