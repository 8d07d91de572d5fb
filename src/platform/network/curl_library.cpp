#include "platform/network/curl_library.h"

#include <optional>

#include "platform/engine/runtime_library.h"

namespace platform {

const CurlLibrary* CurlLibrary::Get() {
  static const std::optional<CurlLibrary> loaded = []() -> std::optional<CurlLibrary> {
    RuntimeLibrary library(kCurlLibraryName, "HTTP");
    CurlLibrary curl;
    bool found = library.IsOpen();
#define SKATE_CURL_FIND(name) found = found && library.Find(curl.name, "curl_" #name);
    SKATE_CURL_FUNCTIONS(SKATE_CURL_FIND)
#undef SKATE_CURL_FIND
    if (!found) return std::nullopt;
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace platform
