#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_mediation_sdk.h"
#include "platform/ads/simulated_ad_network_settings.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/engine/engine_system.h"

namespace platform {

class Engine;

// The desktop ad network: it behaves like a mediation network without reaching one. Timing and
// fill come from "Settings/SimulatedAdNetworkSettings" (defaults, with a warning, when that
// asset is missing), randomness from platform::Random and time from the engine's real-time
// clock, so runs are repeatable.
//
// - Initialization, loads and failures are reported in a later frame: initialization after
//   initializationSeconds, a load after a random time between minLoadSeconds and
//   maxLoadSeconds, filled with the chance fillRate. A load of a unit that is loading or loaded
//   is ignored; loads before initialization and of units the settings do not list fail.
// - A shown full-screen ad covers the window (SimulatedAdOverlay) with a countdown and mutes
//   the sound until it closes. Interstitials and rewarded ads run interstitialSeconds /
//   rewardedSeconds; the close button appears after interstitialCloseSeconds on an interstitial
//   and at the end of a rewarded ad, and a rewarded ad closed before its end grants nothing.
//   When no window is drawn (headless runs, tests) the ad closes by itself at its end, unless
//   autoClose says otherwise.
// - A watched rewarded ad reports its reward and its hiding in the order rewardOrder gives, the
//   second one frame after the first.
// - With chaos enabled, loads and shows fail at random, rewards come late or before the hiding,
//   end events come twice or seconds late, and headless rewarded ads are given up early.
// - Banners are coloured strips at the top or bottom of the window, made for banner units the
//   settings list.
class SimulatedAdNetwork final : public EngineSystem, public IAdMediationSdk {
 public:
  explicit SimulatedAdNetwork(Engine& engine);
  ~SimulatedAdNetwork() override;

  // Uses these settings from now on in place of the asset's (sanitized the same way).
  void SetSettings(const SimulatedAdNetworkSettings& settings);
  const SimulatedAdNetworkSettings& Settings() const { return settings_; }

  void SetSdkKey(std::string sdkKey) override { sdkKey_ = std::move(sdkKey); }
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void ShowMediationDebugger() override;

  // The full-screen ad on screen, if any; closing it is what its close button does.
  bool IsShowingAd() const { return showing_.has_value(); }
  const SimulatedAdOverlay& AdPage() const { return adPage_; }
  void CloseAd();
  bool IsBannerVisible(const std::string& adUnitId) const;

  void OnAfterUpdate(const FrameTime& time) override;

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
  };
  struct Showing {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double startedAt = 0.0;
    double duration = 0.0;
    bool closesByItself = false;
    bool finished = false;                // ran to its end (a rewarded ad has earned its reward)
    double closableAfter = 0.0;           // the close button shows from then on
    std::optional<double> closesEarlyAt;  // chaos: the player gives up at that time
    bool soundWasMuted = false;
  };
  struct Banner {
    BannerPosition position;
    Color background;
    SimulatedAdOverlay strip;
    bool shown = false;
  };
  // Something to report later: in a frame after the one it was scheduled in, once due.
  struct Pending {
    double due;
    uint64_t frame;
    std::function<void()> action;
  };

  void Load(AdFormat format, const std::string& adUnitId);
  void FinishLoad(AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  void Show(AdFormat format, const std::string& adUnitId);
  bool Serves(AdFormat format, const std::string& adUnitId) const;
  void Later(double delay, std::function<void()> action);
  void FailLoadLater(AdFormat format, const std::string& adUnitId, AdErrorInfo error);
  void FailDisplayLater(AdFormat format, const std::string& adUnitId, AdErrorInfo error);
  bool RewardComesFirst();
  // Chaos draws: true with chance `rate` when chaos is on; a delay between the bounds, or 0.
  bool Chance(float rate) const;
  double ChaosDelay(float rate, float minSeconds, float maxSeconds) const;
  // Raises at once, or `delay` seconds later; `twice` raises it once more a frame later.
  void Deliver(double delay, bool twice, std::function<void()> raise);
  void RunDuePending();
  // Writes the countdown; when the ad has run to its end and closes by itself, closes it.
  void UpdateShowing(bool mayClose);
  std::string DebuggerText() const;

  Engine& engine_;
  SimulatedAdNetworkSettings settings_;
  std::string sdkKey_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::map<std::pair<AdFormat, std::string>, Unit> units_;
  std::optional<Showing> showing_;
  SimulatedAdOverlay adPage_;
  SimulatedAdOverlay debuggerPage_;
  std::map<std::string, Banner> banners_;
  std::vector<Pending> pending_;
  int rewardsDelivered_ = 0;
};

}  // namespace platform
