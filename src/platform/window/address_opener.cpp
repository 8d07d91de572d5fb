#include "platform/window/address_opener.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/network/http_request.h"
#include "platform/window/sdl_video_library.h"

namespace platform {
namespace {

struct OpenerState {
  bool systemBrowser = false;
  std::vector<std::string> opened;
};

OpenerState& State() {
  static OpenerState state;
  static bool resetRegistered = false;
  if (!resetRegistered && Engine::Exists()) {
    resetRegistered = true;
    Engine::AtShutdown([] {
      state = {};
      resetRegistered = false;
    });
  }
  return state;
}

// An address handed to the system must not carry spaces or control characters, which a
// browser or desktop handler could read as more than one argument or another address.
bool HasUnsafeCharacters(const std::string& address) {
  for (unsigned char c : address) {
    if (c <= ' ' || c == 0x7f) return true;
  }
  return false;
}

}  // namespace

bool AddressOpener::Open(const std::string& address) {
  if (!IsHttpAddress(address) || HasUnsafeCharacters(address)) {
    Log::Error("Not opening \"" + address + "\": only http and https addresses are opened");
    return false;
  }
  OpenerState& state = State();
  state.opened.push_back(address);
  if (!state.systemBrowser) {
    Log::Warning("Address " + address + " recorded, not opened: there is no game window");
    return true;
  }
  const SdlVideoLibrary* sdl = SdlVideoLibrary::Get();
  if (!sdl) {
    Log::Error("Could not open " + address + ": SDL cannot be loaded");
    return false;
  }
  if (sdl->OpenURL(address.c_str()) != 0) {
    Log::Error("Could not open " + address + ": " + sdl->GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& AddressOpener::Opened() {
  return State().opened;
}

void AddressOpener::UseSystemBrowser() {
  State().systemBrowser = true;
}

}  // namespace platform
