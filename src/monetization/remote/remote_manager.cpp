#include "monetization/remote/remote_manager.h"

#include "platform/network/network_reachability.h"
#include "platform/network/http_client.h"

void RemoteManager::GetRemoteInfo(const std::string& uri, TextCallback callback) {
  if (auto it = downloadedUris.find(uri); it != downloadedUris.end()) {
    if (callback) callback(it->second);
    return;
  }
  if (platform::Network::InternetReachability() == platform::NetworkReachability::NotReachable) {
    if (callback) callback(std::string());
    return;
  }
  std::vector<TextCallback>& waiting = requestUris[uri];
  waiting.push_back(std::move(callback));
  if (waiting.size() > 1) return;
  platform::Ref<RemoteManager> self(this);
  platform::HttpClient::Current().Get(uri, [self, uri](const platform::HttpResponse& response) {
    RemoteManager* manager = self.Get();
    if (!manager) return;
    if (!response.Succeeded()) {
      platform::Log::Warning("Remote settings: download of " + uri + " failed (" +
                             std::string(platform::ToString(response.outcome)) + ": " +
                             response.error + "); the defaults are used for this run");
    }
    // Only a complete 2xx reply counts: an error page is not the document.
    manager->OnDownloaded(uri, response.Succeeded() ? response.body : std::string());
  });
}

void RemoteManager::OnDownloaded(const std::string& uri, const std::string& text) {
  downloadedUris[uri] = text;
  std::vector<TextCallback> waiting = std::move(requestUris[uri]);
  requestUris.erase(uri);
  for (const TextCallback& callback : waiting) {
    if (callback) callback(text);
  }
}
