/*
 * Runs bursts of flying coins and checks when they land, what they call and what they leave
 * behind. Play spawns the coins under "Coins"; they spread out, fly one after another to the icon
 * and are removed on landing, each with a vibration. The timings come from the fixture's shared
 * coins settings, which some tests change before they call Play. Sounds are counted from the log,
 * so a LogCapture has to exist before the burst starts.
 */
#include <string>
#include <vector>

#include "platform/engine/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "results_fixture.h"
#include "ui/widgets/currency_animation_controller.h"

namespace results_test {
namespace {

using platform::Vector3;

// A root canvas whose controller flies coins under "Coins" to the icon at (800, 1800).
class CoinFlightTest : public ResultsTest {
 protected:
  // The ids 1 and 2 tie the controller's two references to the children below. The icon's offset
  // (300, 800) from the centre (500, 1000) gives the target (800, 1800).
  CoinFlightTest() {
    platform::GameObject* header =
        Spawn({{"name", "Header"},
               {"components",
                {{{"type", "Canvas"}},
                 {{"type", "CurrencyAnimationController"},
                  {"fields",
                   {{"spawnCurrencyRoot", {{"ref", 1}}},
                    {"targetCurrencyPoint", {{"ref", 2}}},
                    {"_collideSound", kLandingSound}}}}}},
               {"children",
                {{{"name", "Coins"}, {"id", 1}, {"components", {FullRect()}}},
                 {{"name", "Icon"}, {"id", 2}, {"components", {RectAt(300, 800)}}}}}});
    controller = header->GetComponent<CurrencyAnimationController>();
    coinsRoot = header->transform()->Find("Coins");
    icon = header->transform()->Find("Icon");
  }

  // Plays a burst from the screen's centre that notes its two callbacks in `calls`.
  void PlayNoting(int count, std::vector<std::string>& calls) {
    CurrencyAnimationSpawnInfo spawn{{500.0f, 1000.0f, 0.0f}, false, true, count};
    // Play takes the end callback before the first-landing one, although they fire the other way
    // round.
    controller->Play(
        spawn, *coins, [&calls] { calls.push_back("end"); },
        [&calls] { calls.push_back("first"); });
  }

  CurrencyAnimationController* controller = nullptr;
  platform::Transform* coinsRoot = nullptr;
  platform::Transform* icon = nullptr;
};

TEST_F(CoinFlightTest, OneCoinSpreadsFliesIntoTheIconAndCallsFirstLandingThenEnd) {
  std::vector<std::string> calls;
  Vector3 landedAt;
  CurrencyAnimationSpawnInfo spawn{{500.0f, 1000.0f, 0.0f}, false, true, 1};
  controller->Play(
      spawn, *coins, [&calls] { calls.push_back("end"); },
      [&] {
        calls.push_back("first");
        // The coin still exists when the callback runs, so its position at the moment of landing
        // can be read here.
        landedAt = coinsRoot->GetChild(0)->Position();
      });
  ASSERT_EQ(coinsRoot->ChildCount(), 1);
  platform::Transform* coin = coinsRoot->GetChild(0);
  // No frame has run yet, so this is the scale that the coin is spawned with.
  EXPECT_EQ(coin->LocalScale(), coins->StartScale);
  Run(0.15f);  // spread over
  EXPECT_LE((coin->Position() - Vector3{500, 1000, 0}).Magnitude(), coins->SpreadOutRadius + 0.01f);
  EXPECT_TRUE(calls.empty());

  Run(1.0f);
  // A single coin is both the first and the last, so it triggers both callbacks, in this order.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "end"}));
  EXPECT_NEAR(landedAt.x, 800.0f, 0.01f);
  EXPECT_NEAR(landedAt.y, 1800.0f, 0.01f);
  EXPECT_EQ(coinsRoot->ChildCount(), 0);
  EXPECT_EQ(haptics_->vibrations, 1);
}

TEST_F(CoinFlightTest, EveryCoinLandsOnceAndTheCallbacksGoToTheFirstAndLastCoin) {
  std::vector<std::string> calls;
  PlayNoting(3, calls);
  EXPECT_EQ(coinsRoot->ChildCount(), 3);
  // First flight at 0.2 s lands at 0.5 s; the third starts at 0.4 s and lands at 0.7 s.
  Run(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  Run(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "end"}));
  // The vibration belongs to each landing, while the callbacks come once per burst.
  EXPECT_EQ(haptics_->vibrations, 3);
  EXPECT_EQ(coinsRoot->ChildCount(), 0);
}

TEST_F(CoinFlightTest, ABurstOfNoCoinsSpawnsNothingAndCallsNothing) {
  // A negative count is treated like zero. The two seconds are far longer than a normal burst, so
  // a late callback would be caught too.
  for (int count : {0, -2}) {
    platform::LogCapture log;
    std::vector<std::string> calls;
    PlayNoting(count, calls);
    Run(2.0f);
    EXPECT_EQ(coinsRoot->ChildCount(), 0) << count;
    EXPECT_TRUE(calls.empty()) << count;
    EXPECT_EQ(LandingSounds(log), 0) << count;
    EXPECT_EQ(haptics_->vibrations, 0) << count;
  }
}

TEST_F(CoinFlightTest, LandingsCloserThanTheSoundGapPlayOneSound) {
  struct Case {
    float secondsBetweenCoins;
    int sounds;
  };
  // The two delays lie on either side of the sound gap. Landings at about 0.50 and 0.53 s share
  // one sound, while 0.50 and 0.58 s give two.
  for (Case c : {Case{0.03f, 1}, Case{0.08f, 2}}) {
    coins->DelayBetweenPushObjects = c.secondsBetweenCoins;
    platform::LogCapture log;
    std::vector<std::string> calls;
    PlayNoting(2, calls);
    // The 150 steps make 1.5 s, enough for both coins to land.
    engine().StepFrames(150, 0.01);  // 100 frames a second, for a fine clock
    EXPECT_EQ(calls.size(), 2u) << c.secondsBetweenCoins;
    EXPECT_EQ(LandingSounds(log), c.sounds) << c.secondsBetweenCoins;
  }
}

TEST_F(CoinFlightTest, ALandingDuringABounceNeitherRestartsNorExtendsIt) {
  coins->TargetInteractScale = 2.0f;
  coins->TargetInteractDuration = 0.5f;
  // A curve that ends at 1 leaves the icon at the full target scale when the bounce is over, so
  // its end can be read from the scale.
  coins->TargetInteractCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<std::string> calls;
  PlayNoting(2, calls);  // the second coin lands 0.1 s after the first
  while (calls.empty()) engine().StepFrames(1);
  Run(0.2f);
  ASSERT_EQ(haptics_->vibrations, 2);  // the second coin has landed meanwhile
  // Now 0.55 s after the first landing. A bounce restarted by the second coin at 0.1 s would run
  // until 0.6 s.
  Run(0.35f);
  // The first bounce has run its 0.5 s to the end; a restarted one would still be short of it.
  EXPECT_FLOAT_EQ(icon->LocalScale().x, 2.0f);
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(CoinFlightTest, AControllerThatCannotShowCoinsReportsThemLandedAtOnce) {
  // An inactive controller can't fly coins, but both callbacks still come within the call, so code
  // that waits for them goes on.
  controller->gameObject()->SetActive(false);
  platform::LogCapture log;
  std::vector<std::string> calls;
  PlayNoting(3, calls);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "end"}));
  EXPECT_TRUE(log.ContainsError("CurrencyAnimationController on Header is not active"));

  calls.clear();
  // An empty burst calls nothing even here: the count matters more than the inactive controller.
  PlayNoting(0, calls);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace results_test
