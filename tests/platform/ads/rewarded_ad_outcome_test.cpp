#include "platform/ads/rewarded_ad_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/scriptable_ad_network.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

enum class Step { Reward, Hidden, DisplayFailed, OtherUnitReward, Wait };

TEST(RewardedAdOutcomeTest, EachShowSettlesOnceWhateverOrderTheEventsComeIn) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<bool> paid;
    bool lateRewardLogged;
  };
  const std::vector<Case> cases = {
      {"reward then hide", {Step::Reward, Step::Hidden, Step::Wait}, {true}, false},
      {"hide then reward", {Step::Hidden, Step::Reward, Step::Wait}, {true}, false},
      {"reward twice", {Step::Reward, Step::Reward, Step::Hidden, Step::Wait}, {true}, true},
      {"hide without reward", {Step::Hidden, Step::Hidden, Step::Wait}, {false}, false},
      {"reward after the wait", {Step::Hidden, Step::Wait, Step::Reward}, {false}, true},
      {"failed to display", {Step::DisplayFailed, Step::Reward, Step::Wait}, {false}, true},
      {"another unit's reward", {Step::OtherUnitReward, Step::Hidden, Step::Wait}, {false}, false},
      {"never ends", {Step::Wait, Step::Wait}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    LogCapture log;
    ScriptableAdNetwork network;
    RewardedAdOutcome outcome(network, "rewarded", 1.0f);
    std::vector<bool> paid;
    outcome.Begin([&paid](bool rewarded) { paid.push_back(rewarded); });
    for (Step step : c.steps) {
      switch (step) {
        case Step::Reward:
          network.DeliverReward("rewarded");
          break;
        case Step::OtherUnitReward:
          network.DeliverReward("other");
          break;
        case Step::Hidden:
          network.DeliverHidden(AdFormat::Rewarded, "rewarded");
          break;
        case Step::DisplayFailed:
          network.DeliverDisplayFailed(AdFormat::Rewarded, "rewarded");
          break;
        case Step::Wait:
          engine.StepFrames(75);  // 1.25 s: past the wait for a late reward
          break;
      }
    }
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(outcome.IsPending(), c.paid.empty());
    EXPECT_EQ(log.ContainsWarning("it is not paid"), c.lateRewardLogged);
  }
}

TEST(RewardedAdOutcomeTest, ANewShowSettlesAnUnfinishedOneFirstAndEachPaysItsOwnCaller) {
  Engine engine;
  LogCapture log;
  ScriptableAdNetwork network;
  RewardedAdOutcome outcome(network, "rewarded");
  std::vector<std::string> paid;
  outcome.Begin([&paid](bool rewarded) { paid.push_back(rewarded ? "first paid" : "first not"); });
  outcome.Begin(
      [&paid](bool rewarded) { paid.push_back(rewarded ? "second paid" : "second not"); });
  network.DeliverReward("rewarded");
  EXPECT_EQ(paid, (std::vector<std::string>{"first not", "second paid"}));
  EXPECT_TRUE(log.ContainsWarning("before the previous one ended"));
}

TEST(RewardedAdOutcomeTest, AWaitOutlivingTheTrackerDoesNothing) {
  Engine engine;
  ScriptableAdNetwork network;
  bool called = false;
  {
    RewardedAdOutcome outcome(network, "rewarded", 0.5f);
    outcome.Begin([&called](bool) { called = true; });
    network.DeliverHidden(AdFormat::Rewarded, "rewarded");
  }
  engine.StepFrames(60);
  network.DeliverReward("rewarded");  // no tracker listens any more
  EXPECT_FALSE(called);
}

}  // namespace
