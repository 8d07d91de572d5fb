#include "platform/network/http_request.h"

#include <cctype>

namespace platform {

std::string_view ToString(HttpOutcome outcome) {
  switch (outcome) {
    case HttpOutcome::Ok: return "ok";
    case HttpOutcome::HttpError: return "http error";
    case HttpOutcome::Timeout: return "timeout";
    case HttpOutcome::TooLarge: return "too large";
    case HttpOutcome::Offline: return "offline";
    case HttpOutcome::BadAddress: return "bad address";
    case HttpOutcome::Failed: return "failed";
  }
  return "failed";
}

bool IsHttpAddress(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  size_t hostStart = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
  if (hostStart == 0 || hostStart >= url.size()) return false;
  char first = url[hostStart];
  return first != '/' && first != '?' && first != '#' && first != ':';
}

}  // namespace platform
