#pragma once

#include <curl/curl.h>

namespace platform {

inline constexpr const char* kCurlLibraryName = "libcurl.so.4";

#define SKATE_CURL_FUNCTIONS(X) \
  X(global_init)                \
  X(easy_init)                  \
  X(easy_setopt)                \
  X(easy_getinfo)               \
  X(easy_strerror)              \
  X(easy_cleanup)               \
  X(multi_init)                 \
  X(multi_add_handle)           \
  X(multi_remove_handle)        \
  X(multi_perform)              \
  X(multi_poll)                 \
  X(multi_wakeup)               \
  X(multi_info_read)            \
  X(multi_cleanup)              \
  X(slist_append)               \
  X(slist_free_all)

// libcurl's functions, resolved (and curl started) when the first HTTP request is sent, so that
// runs that send none never load curl and what it links. Call as curl->easy_init().
struct CurlLibrary {
#define SKATE_CURL_DECLARE(name) decltype(&::curl_##name) name = nullptr;
  SKATE_CURL_FUNCTIONS(SKATE_CURL_DECLARE)
#undef SKATE_CURL_DECLARE

  // Loads curl on the first call (on the main thread); none (with an error naming the library
  // and what it lacks) when it cannot be loaded, on that call and every later one.
  static const CurlLibrary* Get();
};

}  // namespace platform
