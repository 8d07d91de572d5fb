/*
 * Checks how the header's counter follows the money balance and how the header passes coin flights
 * and bounces on to its currency record. The header listens to the balance between Show and Hide:
 * Show writes the number at once, and a later change starts a tween that counts up to it. Tests
 * therefore step frames before they read a changed number. Currencies are found by their type
 * name, with "Main" as the one that has a record.
 */
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "resources/main_money_handler.h"
#include "results_fixture.h"
#include "ui/game/universal_screen.h"

namespace results_test {
namespace {

using Quorvane::ResourcesFramework::Demo::MainMoneyHandler;

// The header made and hidden as the screens manager does, with the "Main" record.
class CurrencyHeaderTest : public ResultsTest {
 protected:
  // Leaves the header created but hidden, so each test decides when it starts to follow the
  // balance.
  CurrencyHeaderTest() {
    platform::GameObject* object = Spawn(HeaderTemplate());
    header = object->GetComponent<UniversalScreen>();
    counter = object->transform()->Find("Counter")->gameObject()->GetComponent<platform::Text>();
    icon = object->transform()->Find("Icon");
    header->Create();
    header->Hide(nullptr);
  }

  static MainMoneyHandler& Money() { return MainMoneyHandler::Instance(); }
  // Needs a text that begins with a number; std::stoi throws otherwise.
  int Shown() const { return std::stoi(counter->GetText()); }

  UniversalScreen* header = nullptr;
  platform::Text* counter = nullptr;
  platform::Transform* icon = nullptr;
};

TEST_F(CurrencyHeaderTest, ShowingWritesTheBalanceAtOnceAndAChangeCountsUpToIt) {
  // Added while the header is hidden, so the 100 below is written by Show itself, without any
  // frame.
  Money().AddResource(100);
  header->Show();
  EXPECT_EQ(counter->GetText(), "100");

  Money().AddResource(50);
  std::vector<int> seen;
  for (int frame = 0; frame < 30; ++frame) {  // 0.5 s
    engine().StepFrames(1);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen.back(), 150);
  int between = 0;
  // Counts the frames that show a number strictly between the old and the new balance. More than
  // 10 of 30 means a gradual count and not a jump.
  for (int value : seen) between += value > 100 && value < 150;
  EXPECT_GT(between, 10);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(CurrencyHeaderTest, AChangeDuringACountStartsFromTheShownNumberAndEndsAtTheLast) {
  Money().AddResource(100);
  header->Show();
  Money().AddResource(50);
  Run(0.2f);
  int shownAtSecondChange = Shown();
  ASSERT_GT(shownAtSecondChange, 100);
  ASSERT_LT(shownAtSecondChange, 150);
  Money().AddResource(50);
  engine().StepFrames(2);
  // A count that started over from 100 would fall below the number already on screen.
  EXPECT_GE(Shown(), shownAtSecondChange);
  Run(1.0f);
  // The end is 100 + 50 + 50, so the first count, which aimed at 150, does not have the last word.
  EXPECT_EQ(counter->GetText(), "200");
}

TEST_F(CurrencyHeaderTest, AHiddenHeaderDoesNotFollowTheBalanceAndShowingAgainWritesIt) {
  header->Show();
  header->Hide(nullptr);
  Money().AddResource(70);
  Run(1.0f);
  // The "0" was written by the first Show, and a full second without a change rules out a late
  // count.
  EXPECT_EQ(counter->GetText(), "0");
  header->Show();
  EXPECT_EQ(counter->GetText(), "70");
}

TEST_F(CurrencyHeaderTest, ShowingAShownHeaderAgainKeepsOneBalanceSubscription) {
  header->Show();
  header->Show();  // the manager shows it again with every listed screen or popup
  Money().AddResource(10);
  EXPECT_EQ(tweens().ActiveCount(), 1);
  header->Hide(nullptr);
  Money().AddResource(10);
  // Still the one tween from the first change: no frame has run to finish it, and the change after
  // Hide started no other.
  EXPECT_EQ(tweens().ActiveCount(), 1);
}

TEST_F(CurrencyHeaderTest, BounceCurrencyBouncesTheCountersIcon) {
  header->Show();
  // The curve ends at 1, so the icon rests at the full target scale once the bounce is over.
  coins->TargetInteractCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  header->BounceCurrency("Main");
  Run(0.3f);
  EXPECT_FLOAT_EQ(icon->LocalScale().x, coins->TargetInteractScale);
}

TEST_F(CurrencyHeaderTest, ACurrencyWithoutARecordIsLoggedAndItsFlightLandsAtOnce) {
  header->Show();
  platform::LogCapture log;
  int first = 0;
  int end = 0;
  header->PlayCurrencyAnimation(
      "Gems", CurrencyAnimationSpawnInfo{}, [&end] { ++end; }, [&first] { ++first; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(end, 1);
  EXPECT_TRUE(log.ContainsError("UniversalScreen: no currency record of type Gems"));
  header->BounceCurrency("Gems");
  header->RefreshCurrencyCount("Gems", 5, false);
  // One error for each of the three calls: the flight, the bounce and the refresh.
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 3);
  EXPECT_EQ(counter->GetText(), "0");
  // Gives a delayed landing time to show up; both callbacks must have come just once.
  Run(1.0f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(end, 1);
}

TEST_F(CurrencyHeaderTest, MainCoinsFlyWithTheRecordsSettingsToItsCounter) {
  header->Show();
  int first = 0;
  int end = 0;
  header->PlayCurrencyAnimation(
      "Main", CurrencyAnimationSpawnInfo{{500, 1000, 0}, false, false, 0}, [&end] { ++end; },
      [&first] { ++first; });
  // The count of 0 passed above is not used, as the flag before it is false; the record's settings
  // decide the number of coins.
  EXPECT_EQ(icon->Parent()->Find("Coins")->ChildCount(), coins->CurrencyObjectsCount);
  Run(2.0f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(end, 1);
}

}  // namespace
}  // namespace results_test
