#pragma once

#include <curl/curl.h>

#include "platform/engine/runtime_library.h"

namespace platform {

inline constexpr const char* kCurlLibraryName = "libcurl.so.4";

#define SKATE_CURL_FUNCTIONS(X) \
  X(curl_, global_init)         \
  X(curl_, easy_init)           \
  X(curl_, easy_setopt)         \
  X(curl_, easy_getinfo)        \
  X(curl_, easy_strerror)       \
  X(curl_, easy_cleanup)        \
  X(curl_, multi_init)          \
  X(curl_, multi_add_handle)    \
  X(curl_, multi_remove_handle) \
  X(curl_, multi_perform)       \
  X(curl_, multi_poll)          \
  X(curl_, multi_wakeup)        \
  X(curl_, multi_info_read)     \
  X(curl_, multi_cleanup)       \
  X(curl_, slist_append)        \
  X(curl_, slist_free_all)

// libcurl's functions, resolved (and curl started) when the first HTTP request is sent, so that
// runs that send none never load curl and what it links. Call as curl->easy_init().
struct CurlLibrary {
  SKATE_CURL_FUNCTIONS(SKATE_RUNTIME_FUNCTION)

  // Loads curl on the first call (on the main thread); none (with an error naming the library
  // and what it lacks) when it cannot be loaded, on that call and every later one.
  static const CurlLibrary* Get();
  bool Bind(RuntimeLibrary& library);
};

}  // namespace platform
