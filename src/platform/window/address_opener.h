#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens web addresses (such as the game's store page) in the system's browser. Only absolute
// http and https addresses are opened; any other is refused with an error. In a game window
// the address goes to SDL's URL opener; elsewhere (headless runs, screenshots, tests) it is
// only recorded and logged, so no run without a player starts a browser. The choice and the
// record end with the engine.
namespace AddressOpener {

// False when the address was refused or the system could not open it.
bool Open(const std::string& address);
// The addresses accepted by Open since the engine started, in order.
const std::vector<std::string>& Opened();
// The game window calls this: addresses go to the system's browser from now on.
void UseSystemBrowser();

}  // namespace AddressOpener
}  // namespace platform
