#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Limits every transfer runs under. A reply over `maxReplyBytes` is a failure, never a
// truncated success.
struct HttpLimits {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  size_t maxReplyBytes = 1 << 20;
  long maxRedirects = 5;
};

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::string body;         // Post only
  std::string contentType;  // Post only
  // A PEM file of certificate authorities trusted for https in place of the system's (a
  // collector with its own authority); empty: the system's. Verification stays on either way.
  std::string caFile;
  HttpLimits limits;
};

// How a transfer ended.
enum class HttpOutcome {
  Ok,          // a 2xx reply, body complete
  HttpError,   // the server answered with another status (statusCode holds it)
  Timeout,     // the connect or total timeout ran out
  TooLarge,    // the reply passed maxReplyBytes
  Offline,     // the reachability service reports no network; nothing was sent
  BadAddress,  // not an http or https address (also a redirect to one, or https to http)
  Failed,      // connection refused, reset or closed early, TLS or DNS failure, ...
};

std::string_view ToString(HttpOutcome outcome);

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Failed;
  long statusCode = 0;  // 0 when no HTTP reply arrived
  std::string body;     // the reply for Ok and HttpError, empty otherwise
  std::string error;    // what went wrong, for the log; empty for Ok

  bool Succeeded() const { return outcome == HttpOutcome::Ok; }
};

// True for an absolute http:// or https:// address with a host (scheme case-insensitive).
bool IsHttpAddress(std::string_view url);

}  // namespace platform
