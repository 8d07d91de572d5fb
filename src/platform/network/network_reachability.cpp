#include "platform/network/network_reachability.h"

#include "platform/engine/engine.h"

namespace platform {
namespace {

std::shared_ptr<INetworkReachability> installed;

}  // namespace

NetworkReachability Network::InternetReachability() {
  static const DesktopNetworkReachability desktop;
  return installed ? installed->Reachability() : desktop.Reachability();
}

void Network::InstallReachability(std::shared_ptr<INetworkReachability> reachability) {
  const bool registerReset = !installed && reachability;
  installed = std::move(reachability);
  if (registerReset) Engine::AtShutdown([] { installed.reset(); });
}

}  // namespace platform
