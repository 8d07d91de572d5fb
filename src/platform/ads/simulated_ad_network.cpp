#include "platform/ads/simulated_ad_network.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/resources.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/start_options.h"
#include "platform/engine/time.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/render/render_system.h"

namespace platform {
namespace {

const char* FormatName(AdFormat format) {
  for (const auto& entry : EnumNames<AdFormat>::kNames) {
    if (entry.value == format) return entry.name.data();
  }
  return "?";
}

}  // namespace

bool SimulatedAdNetwork::Chance(float rate) const {
  return settings_.chaos.enabled && rate > 0.0f && Random::Value() < rate;
}

double SimulatedAdNetwork::ChaosDelay(float rate, float minSeconds, float maxSeconds) const {
  if (!Chance(rate)) return 0.0;
  return Random::Range(minSeconds, std::max(minSeconds, maxSeconds));
}

void SimulatedAdNetwork::Deliver(double delay, bool twice, std::function<void()> raise) {
  if (twice) Later(delay, raise);
  if (delay > 0.0) {
    Later(delay, std::move(raise));
  } else {
    raise();
  }
}

SimulatedAdNetwork::SimulatedAdNetwork(Engine& engine) : engine_(engine) {
  if (auto* asset =
          Resources::LoadAsset<SimulatedAdNetworkSettings>(SimulatedAdNetworkSettings::kPath)) {
    SetSettings(*asset);
  } else {
    Log::Warning(std::string("Can't find resource of ") + SimulatedAdNetworkSettings::kPath +
                 "; the simulated ad network uses its defaults");
    SetSettings(SimulatedAdNetworkSettings{});
  }
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::SetSettings(const SimulatedAdNetworkSettings& settings) {
  settings_ = settings;
  if (StartOptions::Current().adChaos) settings_.chaos.enabled = true;
  settings_.Sanitize();
}

void SimulatedAdNetwork::InitializeSdk() {
  if (initializing_ || initialized_) return;
  initializing_ = true;
  if (sdkKey_.empty()) Log::Warning("The ad network is initialized without an SDK key");
  Later(settings_.initializationSeconds, [this] {
    initializing_ = false;
    initialized_ = true;
    OnSdkInitialized.Invoke(AdSdkConfiguration{});
  });
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& adUnitId) {
  Load(AdFormat::Interstitial, adUnitId);
}

bool SimulatedAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::Interstitial, adUnitId);
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& adUnitId) {
  Show(AdFormat::Interstitial, adUnitId);
}

void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
  Load(AdFormat::Rewarded, adUnitId);
}

bool SimulatedAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::Rewarded, adUnitId);
}

void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
  Show(AdFormat::Rewarded, adUnitId);
}

bool SimulatedAdNetwork::Serves(AdFormat format, const std::string& adUnitId) const {
  if (adUnitId.empty()) return false;
  if (settings_.adUnits.empty()) return true;
  return std::any_of(settings_.adUnits.begin(), settings_.adUnits.end(),
                     [&](const SimulatedAdNetworkSettings::AdUnit& unit) {
                       return unit.id == adUnitId && unit.format == format;
                     });
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  if (!initialized_) {
    FailLoadLater(format, adUnitId,
                  {AdErrorCode::NotInitialized, "the ad network is not initialized yet"});
    return;
  }
  if (!Serves(format, adUnitId)) {
    FailLoadLater(format, adUnitId,
                  {AdErrorCode::UnknownAdUnit,
                   std::string("no ") + FormatName(format) + " ad unit \"" + adUnitId + "\""});
    return;
  }
  Unit& unit = units_[{format, adUnitId}];
  if (unit.loading || unit.ready) return;
  unit.loading = true;
  const float latency = Random::Range(settings_.minLoadSeconds, settings_.maxLoadSeconds);
  Later(latency, [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void SimulatedAdNetwork::FinishLoad(AdFormat format, const std::string& adUnitId) {
  Unit& unit = units_[{format, adUnitId}];
  unit.loading = false;
  const float fill = settings_.fillRate;
  const bool filled = fill >= 1.0f || (fill > 0.0f && Random::Value() < fill);
  if (!filled) {
    RaiseLoadFailed(format, adUnitId, {AdErrorCode::NoFill, "no fill"});
    return;
  }
  if (Chance(settings_.chaos.loadFailureRate)) {
    RaiseLoadFailed(format, adUnitId, {AdErrorCode::NetworkError, "the request timed out"});
    return;
  }
  unit.ready = true;
  RaiseLoaded(format, adUnitId);
}

bool SimulatedAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
  auto it = units_.find({format, adUnitId});
  return it != units_.end() && it->second.ready;
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
  if (showing_) {
    FailDisplayLater(format, adUnitId, {AdErrorCode::AdAlreadyShown, "another ad is on screen"});
    return;
  }
  if (!IsReady(format, adUnitId)) {
    FailDisplayLater(format, adUnitId, {AdErrorCode::AdNotReady, "no ad is loaded"});
    return;
  }
  units_[{format, adUnitId}].ready = false;
  if (Chance(settings_.chaos.displayFailureRate)) {
    const AdErrorInfo error{AdErrorCode::DisplayFailed, "the ad could not be displayed"};
    Deliver(0.0, Chance(settings_.chaos.duplicateEventRate),
            [this, format, adUnitId, error] { RaiseDisplayFailed(format, adUnitId, error); });
    return;
  }

  const auto* render = engine_.FindSystem<RenderSystem>();
  const bool headless = !render || !render->IsAttached();
  const bool closesByItself =
      settings_.autoClose == SimulatedAdAutoClose::Always ||
      (settings_.autoClose == SimulatedAdAutoClose::WhenHeadless && headless);
  const bool rewarded = format == AdFormat::Rewarded;
  const double duration = rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  Showing ad;
  ad.format = format;
  ad.adUnitId = adUnitId;
  ad.startedAt = Time::UnscaledTime();
  ad.duration = duration;
  ad.closesByItself = closesByItself;
  ad.closableAfter =
      rewarded ? duration : std::min<double>(duration, settings_.interstitialCloseSeconds);
  if (rewarded && closesByItself && Chance(settings_.chaos.earlyCloseRate)) {
    ad.closesEarlyAt = Random::Range(0.0f, static_cast<float>(duration) * 0.9f);
  }
  if (auto* audio = engine_.FindSystem<AudioEngineSystem>()) {
    ad.soundWasMuted = audio->System().IsMuted();
    audio->System().SetMuted(true);
  }
  showing_ = ad;
  adPage_ = SimulatedAdOverlay::OpenPage(
      "SimulatedAd", rewarded ? "Rewarded advertisement" : "Advertisement", [this] { CloseAd(); });
  UpdateShowing(false);
  Later(0.0, [this, format, adUnitId] { RaiseDisplayed(format, adUnitId); });
}

void SimulatedAdNetwork::CloseAd() {
  if (!showing_) return;
  const Showing ended = *showing_;
  showing_.reset();
  adPage_.Close();
  if (auto* audio = engine_.FindSystem<AudioEngineSystem>()) {
    audio->System().SetMuted(ended.soundWasMuted);
  }
  const SimulatedAdNetworkSettings::Chaos& chaos = settings_.chaos;
  const std::string unit = ended.adUnitId;
  const AdFormat format = ended.format;
  const double delay = ChaosDelay(chaos.lateEventsRate, 0.5f, chaos.lateEventsMaxSeconds);
  const bool twice = Chance(chaos.duplicateEventRate);
  std::function<void()> hide = [this, format, unit] { RaiseHidden(format, unit); };
  if (format == AdFormat::Interstitial || !ended.finished) {
    Deliver(delay, twice, hide);
    return;
  }
  std::function<void()> reward = [this, unit] {
    OnRewardedAdReceivedReward.Invoke(unit, AdReward{"reward", 1});
  };
  const double lateReward = ChaosDelay(chaos.lateRewardRate, 0.2f, chaos.lateRewardMaxSeconds);
  const bool rewardFirst = lateReward == 0.0 && RewardComesFirst();
  // The second event comes at least a frame after the first.
  Deliver(delay, twice, rewardFirst ? reward : hide);
  Later(delay + lateReward, rewardFirst ? hide : reward);
  if (twice) Later(delay + lateReward, rewardFirst ? hide : reward);
}

bool SimulatedAdNetwork::RewardComesFirst() {
  const int index = rewardsDelivered_++;
  if (settings_.chaos.enabled) return Random::Value() < 0.5f;
  switch (settings_.rewardOrder) {
    case SimulatedRewardOrder::RewardThenHide:
      return true;
    case SimulatedRewardOrder::HideThenReward:
      return false;
    case SimulatedRewardOrder::Alternate:
      return index % 2 == 0;
    case SimulatedRewardOrder::Random:
      return Random::Value() < 0.5f;
  }
  return true;
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  if (banners_.count(adUnitId)) return;
  if (!Serves(AdFormat::Banner, adUnitId)) {
    Log::Warning("No banner ad unit \"" + adUnitId + "\"; no banner is made");
    return;
  }
  Banner banner{position, Color{0.1f, 0.1f, 0.1f, 1.0f}, {}, false};
  banner.strip = SimulatedAdOverlay::MakeBanner(
      "SimulatedBanner", position == BannerPosition::TopCenter, banner.background);
  banners_.emplace(adUnitId, std::move(banner));
}

void SimulatedAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  auto it = banners_.find(adUnitId);
  if (it == banners_.end()) {
    Log::Warning("Banner background set for ad unit \"" + adUnitId + "\", which has no banner");
    return;
  }
  it->second.background = color;
  it->second.strip.SetBackground(color);
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  if (it == banners_.end()) {
    Log::Warning("Banner shown for ad unit \"" + adUnitId + "\", which has no banner");
    return;
  }
  it->second.shown = true;
  it->second.strip.SetVisible(true);
}

void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  if (it == banners_.end()) return;
  it->second.shown = false;
  it->second.strip.SetVisible(false);
}

bool SimulatedAdNetwork::IsBannerVisible(const std::string& adUnitId) const {
  auto it = banners_.find(adUnitId);
  return it != banners_.end() && it->second.shown && it->second.strip.IsOpen();
}

void SimulatedAdNetwork::ShowMediationDebugger() {
  if (debuggerPage_.IsOpen()) return;
  debuggerPage_ = SimulatedAdOverlay::OpenPage(
      "SimulatedAdDebugger", "Ad network", [this] { debuggerPage_.Close(); }, 1);
  debuggerPage_.SetCloseVisible(true);
  debuggerPage_.SetBody(DebuggerText());
}

std::string SimulatedAdNetwork::DebuggerText() const {
  std::string text = initialized_ ? "Initialized" : "Not initialized";
  for (const auto& [key, unit] : units_) {
    text += "\n" + key.second + " (" + FormatName(key.first) + "): " +
            (unit.ready     ? "ready"
             : unit.loading ? "loading"
                            : "empty");
  }
  for (const auto& [id, banner] : banners_) {
    text += "\n" + id + " (Banner): " + (banner.shown ? "shown" : "hidden");
  }
  return text;
}

void SimulatedAdNetwork::Later(double delay, std::function<void()> action) {
  pending_.push_back({Time::UnscaledTime() + delay, Time::FrameCount(), std::move(action)});
}

void SimulatedAdNetwork::FailLoadLater(AdFormat format, const std::string& adUnitId,
                                       AdErrorInfo error) {
  Later(0.0, [this, format, adUnitId, error] { RaiseLoadFailed(format, adUnitId, error); });
}

void SimulatedAdNetwork::FailDisplayLater(AdFormat format, const std::string& adUnitId,
                                          AdErrorInfo error) {
  Later(0.0, [this, format, adUnitId, error] { RaiseDisplayFailed(format, adUnitId, error); });
}

void SimulatedAdNetwork::OnAfterUpdate(const FrameTime& /*time*/) {
  RunDuePending();
  UpdateShowing(true);
  if (debuggerPage_.IsOpen()) debuggerPage_.SetBody(DebuggerText());
}

void SimulatedAdNetwork::RunDuePending() {
  const double now = Time::UnscaledTime();
  const uint64_t frame = Time::FrameCount();
  // Take the due entries out first: what they schedule waits for a later frame.
  std::vector<Pending> due;
  auto notDue = [&](const Pending& p) { return p.frame >= frame || p.due > now; };
  auto split = std::stable_partition(pending_.begin(), pending_.end(), notDue);
  due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
  pending_.erase(split, pending_.end());
  std::stable_sort(due.begin(), due.end(),
                   [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (Pending& p : due) p.action();
}

void SimulatedAdNetwork::UpdateShowing(bool mayClose) {
  if (!showing_) return;
  Showing& ad = *showing_;
  const double elapsed = Time::UnscaledTime() - ad.startedAt;
  const double remaining = ad.duration - elapsed;
  if (remaining <= 0.0) ad.finished = true;
  adPage_.SetCloseVisible(elapsed >= ad.closableAfter);
  if (mayClose && ad.closesEarlyAt && !ad.finished && elapsed >= *ad.closesEarlyAt) {
    CloseAd();
    return;
  }
  const bool rewarded = ad.format == AdFormat::Rewarded;
  if (ad.finished) {
    adPage_.SetBody(rewarded ? "Reward earned\nClose the ad to collect it" : "Ad finished");
    if (mayClose && ad.closesByItself) CloseAd();
    return;
  }
  const int seconds = static_cast<int>(std::ceil(remaining));
  adPage_.SetBody((rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s");
}

}  // namespace platform
