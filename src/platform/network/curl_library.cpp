#include "platform/network/curl_library.h"

namespace platform {

const CurlLibrary* CurlLibrary::Get() {
  return OpenFunctionTable<CurlLibrary>(kCurlLibraryName, "HTTP");
}

bool CurlLibrary::Bind(RuntimeLibrary& library) {
  if (!(true SKATE_CURL_FUNCTIONS(SKATE_RUNTIME_FIND))) return false;
  global_init(CURL_GLOBAL_DEFAULT);
  return true;
}

}  // namespace platform
