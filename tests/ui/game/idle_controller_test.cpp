/*
 * Tests the idle income controller and its upgrade cards: prices and states by level and balance,
 * free upgrades for a watched ad, and hourly income with its collection. Each test works with its
 * own save folder, two card configurations and a wall clock set by hand. Controller() sets up the
 * ads and then the controller; the test moves the clock, the balance or the ad readiness and reads
 * the cards or the income. Income counts from the last receive time in the player data, which a
 * collection moves forward.
 */
#include "features/idle/idle_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/idle/register_idle_types.h"
#include "monetization/advertisement_fixture.h"
#include "platform/assets/type_registry.h"
#include "platform/calendar/wall_clock.h"
#include "platform/storage/storage_system.h"
#include "resources/main_money_handler.h"
#include "support/platform/test_save_folder.h"
#include "ui/game/register_skate_ads_types.h"
#include "ui/game/skate_idle_controller.h"

using namespace std::chrono_literals;
using ads_test::ScriptedAdvertisement;
using platform::DateTime;
using Quorvane::ResourcesFramework::Demo::MainMoneyHandler;

namespace {

const DateTime kStart = *DateTime::FromParts(2027, 1, 5, 10, 0, 0);

// The game's idle controller with its designer data set by the test and what it pays out noted.
class TestIdleController : public SkateIdleController {
 public:
  // Keeps the pointer and not a copy, so the settings must outlive the controller. The 30 s
  // default is the pause between free cards that the ad test straddles with 29 s and 31 s.
  void Use(const IdleSettings* settings, float freeCardSeconds = 30.0f) {
    gameData = settings;
    timeBetweenFreeCards = freeCardSeconds;
  }
  // Notes the amount and still calls the base, so tests can check both the single payments and the
  // balance they add up to.
  void CollectIdleMoney(int money) override {
    paid.push_back(money);
    SkateIdleController::CollectIdleMoney(money);
  }
  std::vector<int> paid;
};

// The default modificator is deliberately not a whole number: income uses only its whole part, 2
// an hour, and a rounding or a plain product would show up in the expected values.
IdleCardConfig Config(const char* type, int position, int startPrice, int step, int maxLevel,
                      float modificator = 2.7f) {
  IdleCardConfig config;
  config.idleType = type;
  config.positionIndex = position;
  config.startPrice = startPrice;
  config.priceChangeValue = step;
  config.maxLevel = maxLevel;
  config.startModificator = modificator;
  return config;
}

class IdleControllerTest : public ads_test::AdvertisementTest {
 protected:
  IdleControllerTest() {
    RegisterIdleTypes(platform::TypeRegistry::Global());
    RegisterSkateAdsTypes(platform::TypeRegistry::Global());
    platform::StorageSystem::SetFolder(saves.path);
    StartEngine();
    // Speed is listed first but has the later position, so a controller that kept the order of
    // this list would fail the check on the first card.
    settings.idleCardConfigs = {Config(IdleTypes::Speed, 1, 100, 50, 5),
                                Config(IdleTypes::IdleMoneys, 0, 100, 50, 5)};
    SetNow(kStart);
  }

  void SetNow(DateTime now) { platform::WallClock::Current().SetNow(now); }
  // Builds the adapter and its manager on the first call and returns the same adapter afterwards;
  // `ads` is null until then.
  ScriptedAdvertisement& Ads() {
    if (!ads) {
      ads = &MakeAdapter();
      MakeManagerWithAdapter();
    }
    return *ads;
  }
  // The ads come before the controller and the settings right after the component is added. The
  // Instance() check makes sure that code going through the singleton reaches this controller.
  TestIdleController& Controller() {
    Ads();
    auto* object = platform::CreateObject("IdleController");
    auto* controller = object->AddComponent<TestIdleController>();
    controller->Use(&settings);
    EXPECT_EQ(&IdleController::Instance(), controller);
    return *controller;
  }
  // Returns a reference into the controller's own cards. An unknown type is recorded as a failure
  // and the first card is returned so that the test can go on, which needs at least one card.
  IdleCard& Card(TestIdleController& controller, const std::string& type) {
    for (IdleCard& card : controller.Cards()) {
      if (card.staticData.type == type) return card;
    }
    ADD_FAILURE() << type;
    return controller.Cards().front();
  }

  TestSaveFolder saves;
  IdleSettings settings;
  ScriptedAdvertisement* ads = nullptr;
};

TEST_F(IdleControllerTest, IncomeIsTheWholeModificatorPerHourFromTheThirdMinuteCappedAtADay) {
  TestIdleController& controller = Controller();
  controller.PlayerData()->lastReceivePassiveIncomeTime = kStart;
  struct Case {
    DateTime::Ticks away;
    int income;
  };
  // From three minutes to just under two hours one hour's 2 is paid; beyond that whole hours
  // count, so 5 h gives 5 x 2 = 10. A day's 24 x 2 = 48 is the cap, which 72 h does not exceed,
  // and a clock set back gives nothing.
  for (const Case& c : {Case{2min, 0}, Case{3min, 2}, Case{10min, 2}, Case{1h + 59min, 2},
                        Case{5h, 10}, Case{24h, 48}, Case{72h, 48}, Case{-1h, 0}}) {
    SetNow(kStart + c.away);
    EXPECT_EQ(controller.CalculatePassiveIncome(1), c.income)
        << std::chrono::duration_cast<std::chrono::minutes>(c.away).count() << " min";
  }
  EXPECT_EQ(controller.CalculatePassiveIncome(0), 0);
}

TEST_F(IdleControllerTest, CardsArePricedByLevelStopAtTheTopAndFollowTheBalance) {
  TestIdleController& controller = Controller();
  IdleCard& speed = Card(controller, IdleTypes::Speed);
  EXPECT_EQ(controller.Cards()[0].staticData.type, IdleTypes::IdleMoneys);  // by position
  EXPECT_EQ(speed.dynamicData.price, 100);
  EXPECT_EQ(speed.dynamicData.state, IdleCardStates::Locked);

  // No UpdateCards call is needed here: the cards follow a change of balance by themselves.
  MainMoneyHandler::Instance().AddResource(99);
  EXPECT_EQ(speed.dynamicData.state, IdleCardStates::Locked);
  MainMoneyHandler::Instance().AddResource(1);  // exactly the price
  EXPECT_EQ(speed.dynamicData.state, IdleCardStates::Unlocked);
  // The shown level is one ahead of the stored one, so a card not yet bought reads "Level 1".
  EXPECT_EQ(speed.dynamicData.GetUpdateData("Level {0}").levelText, "Level 1");

  speed.TryBuyCard();
  EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 0);
  EXPECT_EQ(controller.PlayerData()->GetIdleLevel(IdleTypes::Speed), 1);
  // The price is the start price plus one step per level: 100 + 1 x 50. The balance is zero again,
  // so the card is locked as well.
  EXPECT_EQ(speed.dynamicData.price, 150);
  speed.TryBuyCard();  // locked now: nothing
  EXPECT_EQ(controller.PlayerData()->GetIdleLevel(IdleTypes::Speed), 1);

  MainMoneyHandler::Instance().AddResource(10'000);
  speed.TryBuyCard();
  EXPECT_EQ(speed.dynamicData.price, 200);  // level 2
  speed.TryBuyCard();
  speed.TryBuyCard();  // level 4 of max 5: the top
  // Stored levels start at 0, so a maximum of 5 allows levels 0 to 4, which is four purchases.
  EXPECT_EQ(speed.dynamicData.state, IdleCardStates::LockedMax);
  EXPECT_EQ(speed.dynamicData.price, 0);
  EXPECT_EQ(speed.dynamicData.GetUpdateData("Level {0}").priceText, "Max");
  const int balance = MainMoneyHandler::Instance().Balance();
  // Money is not what stops this purchase: 10,000 less 150, 200 and 250 leaves 9,400.
  speed.TryBuyCard();
  EXPECT_EQ(MainMoneyHandler::Instance().Balance(), balance);
  EXPECT_EQ(controller.PlayerData()->GetIdleLevel(IdleTypes::Speed), 4);
}

TEST_F(IdleControllerTest, ALockedCardIsOfferedForAnAdOnlyWithAnAdLoadedAndNotRightAfterAFreeOne) {
  TestIdleController& controller = Controller();
  auto offered = [&] {
    int count = 0;
    for (IdleCard& card : controller.Cards()) {
      count += card.dynamicData.state == IdleCardStates::ADS ? 1 : 0;
    }
    return count;
  };
  controller.UpdateCards();
  EXPECT_EQ(offered(), 0);  // no rewarded ad loaded
  ads->videoReady = true;
  // The cards are updated by hand after a change in ad readiness, unlike after a change of
  // balance.
  controller.UpdateCards();
  ASSERT_EQ(offered(), 1);
  // Both cards are locked and only one is offered; the test leaves open which.
  EXPECT_EQ(
      Card(controller, IdleTypes::Speed).dynamicData.GetUpdateData("").priceText == "Free" ||
          Card(controller, IdleTypes::IdleMoneys).dynamicData.GetUpdateData("").priceText == "Free",
      true);

  IdleCard* free = nullptr;
  for (IdleCard& card : controller.Cards()) {
    if (card.dynamicData.state == IdleCardStates::ADS) free = &card;
  }
  const std::string type = free->staticData.type;
  // Buying an offered card shows the video first. The upgrade waits for the result, which the test
  // delivers by calling the stored callback.
  free->TryBuyCard();
  ASSERT_EQ(ads->videoShows.size(), 1u);
  ads->videoShows[0](false);  // a failed ad changes nothing
  EXPECT_EQ(controller.PlayerData()->GetIdleLevel(type), 0);
  ads->videoReady = true;
  controller.UpdateCards();
  // The offer may have moved to the other card after the update, so it is looked up again and its
  // type noted separately.
  for (IdleCard& card : controller.Cards()) {
    if (card.dynamicData.state == IdleCardStates::ADS) free = &card;
  }
  const std::string second = free->staticData.type;
  free->TryBuyCard();
  // An ad is ready again before the reward arrives, so the missing offers below come from the
  // pause and not from a lack of ads.
  ads->videoReady = true;
  ads->videoShows.back()(true);
  EXPECT_EQ(controller.PlayerData()->GetIdleLevel(second), 1);
  EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 0);  // free
  EXPECT_EQ(offered(), 0);
  SetNow(kStart + 29s);
  controller.UpdateCards();
  EXPECT_EQ(offered(), 0);
  SetNow(kStart + 31s);
  controller.UpdateCards();
  EXPECT_EQ(offered(), 1);
}

TEST_F(IdleControllerTest, TheFirstMoneysLevelStartsIncomeAndCollectingPaysFiftyTimesItOnce) {
  MainMoneyHandler::Instance().AddResource(100);
  TestIdleController& controller = Controller();
  SetNow(kStart + 5h);  // before the first level, time away earns nothing
  Card(controller, IdleTypes::IdleMoneys).TryBuyCard();
  // The first level sets the starting point of income to the moment of purchase, which is why the
  // five hours before it are not paid.
  EXPECT_EQ(controller.PlayerData()->lastReceivePassiveIncomeTime, kStart + 5h);
  SetNow(kStart + 5h + 2min);
  controller.CheckIdlePopup();
  EXPECT_EQ(controller.CurrentIncome(), 0);

  SetNow(kStart + 8h);
  controller.CheckIdlePopup();  // no popup template here: the offer stands all the same
  // Three hours at 2 each, counted from the purchase; the check made after two minutes did not
  // move the starting point.
  EXPECT_EQ(controller.CurrentIncome(), 6);
  controller.CollectMoneys(1);
  controller.CollectMoneys(1);  // the same income again: nothing
  // Income of 6 pays 6 x 50 = 300. The list has a single entry, so the second call did not pay out
  // even a zero.
  EXPECT_EQ(controller.paid, std::vector<int>{300});
  EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 300);
  EXPECT_EQ(controller.PlayerData()->lastReceivePassiveIncomeTime, kStart + 8h);

  SetNow(kStart + 10h);
  controller.CheckIdlePopup();
  controller.CollectMoneys(IdleController::kRewardedCollectMultiplier);
  EXPECT_EQ(controller.paid, (std::vector<int>{300, 600}));  // 2 h x 2 x 50 x 3
}

// A saved time from a clock that ran ahead neither pays nor blocks income: income counts from
// the present from then on. The saved levels and balance are untouched.
TEST_F(IdleControllerTest, ASavedTimeInTheFutureCountsFromNowInsteadOfBlockingIncome) {
  // The saves are written and the log is captured before the controller exists, because it checks
  // the stored time while it is being set up.
  platform::StorageSystem::Get().Library().Save("idle_level_Moneys", 1, "IdleData.es3");
  platform::StorageSystem::Get().Library().Save("last_receive_income_time",
                                                *DateTime::FromParts(2030, 1, 1), "IdleData.es3");
  platform::LogCapture log;
  TestIdleController& controller = Controller();
  EXPECT_TRUE(log.ContainsWarning("later than now"));
  controller.CheckIdlePopup();
  EXPECT_EQ(controller.CurrentIncome(), 0);
  SetNow(kStart + 3h);
  controller.CheckIdlePopup();
  EXPECT_EQ(controller.CurrentIncome(), 6);
  EXPECT_EQ(controller.PlayerData()->GetIdleLevel(IdleTypes::IdleMoneys), 1);

  controller.CollectMoneys(1);
  EXPECT_EQ(controller.paid, std::vector<int>{300});

  SetNow(kStart + 1h);  // the clock goes back two hours: nothing paid, nothing taken
  controller.CheckIdlePopup();
  EXPECT_EQ(controller.CurrentIncome(), 0);
  EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 300);
  // Income is 3 h x 2, counted from the set-back clock at one hour. Counting from the collection
  // at three hours would give only 2, so the earlier check moved the starting point back to its
  // own present.
  SetNow(kStart + 4h);
  controller.CheckIdlePopup();
  EXPECT_EQ(controller.CurrentIncome(), 6);
}

}  // namespace
