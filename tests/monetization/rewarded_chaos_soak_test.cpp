#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "advertisement_fixture.h"
#include "monetization/applovin_advertisement.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine/time.h"
#include "platform/math/random.h"

using namespace ads_test;
using platform::AdFormat;

namespace {

const std::string kRewarded = "soak-rewarded";
constexpr int kShows = 1000;
constexpr int kReward = 25;
constexpr float kGrace = 2.0f;

// What the network sent for one show, as the game saw it.
struct ShowRecord {
  std::vector<std::string> events;
  double firstHidden = -1.0;
  double firstReward = -1.0;
  bool failed = false;
  int paidTimes = 0;
  bool callbackTrue = false;
  bool askerGone = false;

  // A reward before the hiding, or within the grace after it, on a show that displayed.
  bool DeliveredReward() const {
    if (failed || firstReward < 0.0) return false;
    return firstHidden < 0.0 || firstReward <= firstHidden + kGrace + 1e-6;
  }
  std::string Order() const {
    std::string order;
    std::string last;
    for (const std::string& event : events) {
      if (event == last) {
        order += " (twice)";
        continue;
      }
      order += (order.empty() ? "" : ", ") + event;
      last = event;
    }
    if (!failed && firstReward >= 0.0 && firstHidden >= 0.0 && firstReward > firstHidden) {
      order += firstReward - firstHidden > 0.1 ? " [reward seconds after the close]" : "";
    }
    return order;
  }
};

// 1,000 rewarded shows through the manager, the adapter and the simulated network with its
// chaos on: what is paid is exactly the shows that delivered a reward, each once.
TEST_F(AdvertisementTest, RewardedShowsUnderChaosPayExactlyTheDeliveredRewardsOnce) {
  platform::Random::InitState(7);
  platform::LogCapture log;  // late and repeated events are logged; keep the output short
  auto& network = engine().GetSystem<platform::SimulatedAdNetwork>();
  platform::SimulatedAdNetworkSettings settings;
  settings.initializationSeconds = 0.1f;
  settings.minLoadSeconds = 0.5f;
  settings.maxLoadSeconds = 1.5f;
  settings.fillRate = 0.9f;
  settings.rewardedSeconds = 1.0f;
  settings.adUnits = {{kRewarded, AdFormat::Rewarded}};
  settings.chaos.enabled = true;
  network.SetSettings(settings);

  ApplovinSettings adSettings;
  adSettings.ApplovingSdkKey = "soak-key";
  adSettings.RewardedAdUnitId = kRewarded;
  adSettings.RewardGraceSeconds = kGrace;
  auto* object = platform::CreateObject("AdvertisementManager");
  auto* manager = object->AddComponent<TestAdvertisementManager>();
  manager->SetCurrentAdvertisement(std::make_unique<ApplovinAdvertisement>(network, adSettings));
  AdvertisementManager::Instance().DummyCall();

  std::vector<ShowRecord> shows;
  auto note = [&](const char* what) {
    if (shows.empty()) return;
    ShowRecord& show = shows.back();
    const double now = platform::Time::UnscaledTime();
    show.events.push_back(what);
    if (std::string(what) == "hidden" && show.firstHidden < 0.0) show.firstHidden = now;
    if (std::string(what) == "reward" && show.firstReward < 0.0) show.firstReward = now;
    if (std::string(what) == "display failed") show.failed = true;
  };
  network.OnRewardedAdDisplayed.Add([&](const std::string&) { note("displayed"); });
  network.OnRewardedAdDisplayFailed.Add(
      [&](const std::string&, const platform::AdErrorInfo&) { note("display failed"); });
  network.OnRewardedAdHidden.Add([&](const std::string&) { note("hidden"); });
  network.OnRewardedAdReceivedReward.Add(
      [&](const std::string&, const platform::AdReward&) { note("reward"); });

  long long wallet = 0;
  bool waiting = false;
  int frames = 0;
  while ((static_cast<int>(shows.size()) < kShows || waiting) && frames < 60 * 60 * 60 * 3) {
    if (!waiting && static_cast<int>(shows.size()) < kShows &&
        manager->CurrentAdvertisement()->IsVideoReady()) {
      const size_t index = shows.size();
      shows.emplace_back();
      // Every seventh asking screen is gone before the network answers.
      auto* asker = platform::CreateObject("Asker");
      platform::Ref<platform::GameObject> askerRef(asker);
      waiting = true;
      manager->ShowVideo(
          [&, index, askerRef](bool rewarded) {
            waiting = false;
            ShowRecord& show = shows[index];
            show.askerGone = askerRef.Get() == nullptr;
            show.callbackTrue = rewarded;
            if (rewarded) {
              wallet += kReward;
              ++show.paidTimes;
            }
            if (platform::GameObject* alive = askerRef.Get()) {
              engine().GetScene().Destroy(alive);
            }
          },
          "");
      if (index % 7 == 0) engine().GetScene().Destroy(asker);
    }
    engine().StepFrames(1);
    ++frames;
  }
  StepSeconds(6.0);  // late events of the last show

  ASSERT_EQ(static_cast<int>(shows.size()), kShows);
  int delivered = 0;
  int failed = 0;
  int askerGonePaid = 0;
  std::map<std::string, int> orders;
  for (const ShowRecord& show : shows) {
    delivered += show.DeliveredReward() ? 1 : 0;
    failed += show.failed ? 1 : 0;
    EXPECT_LE(show.paidTimes, 1);
    EXPECT_EQ(show.callbackTrue, show.DeliveredReward()) << show.Order();
    if (show.failed) {
      EXPECT_EQ(show.paidTimes, 0);
    }
    if (show.askerGone && show.paidTimes) ++askerGonePaid;
    ++orders[show.Order()];
  }
  EXPECT_EQ(wallet, static_cast<long long>(delivered) * kReward);

  std::cout << "shows " << kShows << ", rewards delivered and paid " << delivered
            << ", display failures " << failed << ", paid after the asking screen had gone "
            << askerGonePaid << ", paid " << wallet << "\n";
  for (const auto& [order, count] : orders) std::cout << "  " << count << "  " << order << "\n";
  // Chaos met every kind of misbehaviour.
  auto met = [&](const std::string& piece) {
    for (const auto& [order, count] : orders) {
      if (order.find(piece) != std::string::npos) return true;
    }
    return false;
  };
  for (const char* piece : {"display failed", "displayed, reward, hidden",
                            "displayed, hidden, reward", "(twice)", "seconds after the close"}) {
    EXPECT_TRUE(met(piece)) << piece;
  }
  EXPECT_GT(askerGonePaid, 0);
  EXPECT_GT(orders["displayed, hidden"], 0);  // given up early, or the reward never came
}

}  // namespace
