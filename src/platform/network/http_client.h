#pragma once

#include <functional>
#include <memory>

#include "platform/engine/engine_system.h"
#include "platform/network/http_request.h"

namespace platform {

class Engine;

// HTTP on libcurl. Transfers run on one worker thread of their own; each finished transfer is
// handed back and its callback runs on the main thread at the start of a frame (never inside
// Send, never on the worker), so no frame waits on the network.
//
// Every transfer verifies the TLS peer and host, speaks only http and https, follows at most
// `maxRedirects` redirects (never from https to plain http), runs under the connect and total
// timeouts and the reply cap of its limits, and uses the proxy the environment names, as curl
// reads it (http_proxy, https_proxy, no_proxy). When the reachability service reports no
// network nothing is sent and the callback hears Offline.
//
// Transfers still running when the engine shuts down are abandoned; their callbacks never run.
class HttpClient final : public EngineSystem {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(Engine& engine);
  ~HttpClient() override;

  void Send(HttpRequest request, Callback callback);
  void Get(std::string url, Callback callback, HttpLimits limits = {});
  // Transfers sent whose callbacks have not run yet.
  size_t Pending() const { return pending_; }

  void OnFrameStart() override;

  static HttpClient& Current();

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
  size_t pending_ = 0;
};

}  // namespace platform
