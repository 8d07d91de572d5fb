#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singletons/singleton_component.h"

// Fetches the text at an address once per run and shares it: callers asking while the download
// runs wait for the same one, later callers are answered at once from memory. A failed download
// is stored as empty text like any reply, so the address is not asked again in this run; while
// the device is offline a caller gets empty text at once and nothing is stored.
class RemoteManager : public SingletonComponent<RemoteManager> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  // Delivers the text at `uri` to `callback` (at once when it is known or the device is
  // offline, else in a later frame). An empty callback only starts the download.
  void GetRemoteInfo(const std::string& uri, TextCallback callback);

  template <class F>
  static void Reflect(F&) {}

 private:
  void OnDownloaded(const std::string& uri, const std::string& text);

  std::map<std::string, std::string> downloadedUris;
  std::map<std::string, std::vector<TextCallback>> requestUris;
};
