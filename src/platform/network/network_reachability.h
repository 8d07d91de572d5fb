#pragma once

#include <memory>

namespace platform {

// How the device reaches the internet.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual NetworkReachability Reachability() const = 0;
};

// The desktop answer: a desktop is taken to be on its local network.
class DesktopNetworkReachability final : public INetworkReachability {
 public:
  NetworkReachability Reachability() const override {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
};

// A reachability that tests set by hand.
class ScriptableNetworkReachability final : public INetworkReachability {
 public:
  explicit ScriptableNetworkReachability(
      NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork)
      : value_(value) {}
  NetworkReachability Reachability() const override { return value_; }
  void Set(NetworkReachability value) { value_ = value; }

 private:
  NetworkReachability value_;
};

// The reachability query of the running game: the desktop one until another is installed. An
// installed one is dropped when the engine shuts down.
namespace Network {

NetworkReachability InternetReachability();
// Installs `reachability` (nullptr: back to the desktop one).
void InstallReachability(std::shared_ptr<INetworkReachability> reachability);

}  // namespace Network
}  // namespace platform
