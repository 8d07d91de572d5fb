#include "platform/engine/runtime_library.h"

#include <dlfcn.h>

#include "platform/log/log.h"

namespace platform {

RuntimeLibrary::RuntimeLibrary(const char* soname, const char* user)
    : soname_(soname), user_(user) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* reason = dlerror();
    Log::Error(user_ + ": cannot load " + soname_ + " (" + (reason ? reason : "unknown reason") +
               ")");
  }
}

void* RuntimeLibrary::Address(const char* symbol) {
  if (!handle_) return nullptr;
  void* address = dlsym(handle_, symbol);
  if (!address) Log::Error(user_ + ": " + soname_ + " lacks " + symbol);
  return address;
}

}  // namespace platform
