#include "features/daily_rewards/base_daily_reward_screen.h"
#include "features/daily_rewards/daily_reward_manager.h"
#include "platform/calendar/wall_clock.h"
#include "platform/storage/storage_system.h"
#include "rewards_fixture.h"

namespace rewards_test {
namespace {

using Keys = DailyRewardPlayerData::SaveKeys;

platform::DateTime At(const char* iso) {
  return platform::DateTime::ParseIso(iso).value();
}

class DailyRewardsTest : public RewardsTest {
 protected:
  static void SetNow(const char* iso) { platform::WallClock::Current().SetNow(At(iso)); }
  static DailyRewardManager& Manager() { return DailyRewardManager::Instance(); }
  // What is on disk now, read by a library of its own (as the next start of the game would).
  template <class T>
  static T Stored(const char* key, T fallback, const char* file) {
    platform::SaveLibrary disk(platform::StorageSystem::Get().Library().Folder());
    return disk.Load(key, fallback, file);
  }
  static void Store(const char* key, int value) {
    platform::StorageSystem::Get().Library().Save(key, value, Keys::FILE_PATH);
  }
  BaseDailyRewardScreen* OpenFromHub() {
    auto* popup = dynamic_cast<BaseDailyRewardScreen*>(
        MonetizationController::Instance().OpenScreen("BaseDailyRewardScreen"));
    Run(1.0f);  // shown, and the claim button faded in
    return popup;
  }
  void Claim(BaseDailyRewardScreen& popup) {
    Tap(ButtonOf(popup, "SafeArea/Panel/ClaimButton"));
    Run(2.0f);  // the popup's hide and the coins' flight
  }
  static std::vector<DailyRewardStates> States(const BaseDailyRewardScreen& popup) {
    std::vector<DailyRewardStates> states;
    for (const auto* element : popup.Elements()) states.push_back(element->State());
    return states;
  }
};

TEST_F(DailyRewardsTest, TheFirstClaimPaysDayOneSavesAtOnceAndTheNextDayPaysDayTwo) {
  SetNow("2027-01-05T10:00:00");
  StartGame();
  BaseDailyRewardScreen* popup = OpenFromHub();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsActive());
  ASSERT_EQ(popup->Elements().size(), 9u);
  EXPECT_EQ(States(*popup)[0], DailyRewardStates::CurrentReceive);
  EXPECT_EQ(States(*popup)[1], DailyRewardStates::NotReceived);
  EXPECT_EQ(TextOf(*popup, "SafeArea/Panel/Cells/Day1/Top"), "DAY 1");
  EXPECT_EQ(TextOf(*popup, "SafeArea/Panel/Cells/Day1/Bottom"), "10");

  Claim(*popup);
  EXPECT_FALSE(popup->IsActive());
  EXPECT_EQ(Balance(), 10);
  // On disk without any pause: a crash now keeps the coins and the step along the ladder.
  EXPECT_EQ(Stored("CURRENCY_MAIN", 0, "\u0421urrenciesData.es3"), 10);
  EXPECT_EQ(Stored(Keys::NEXT_TO_RECEIVE_INDEX_KEY, 0, Keys::FILE_PATH), 1);

  // Later the same day: shown, but nothing to claim.
  SetNow("2027-01-05T23:59:00");
  popup = OpenFromHub();
  EXPECT_FALSE(popup->CanClaim());
  EXPECT_FALSE(popup->transform()->Find("SafeArea/Panel/ClaimButton")->gameObject()->ActiveSelf());
  EXPECT_EQ(TextOf(*popup, "SafeArea/Panel/Status"), "COME BACK TOMORROW");
  EXPECT_EQ(States(*popup)[0], DailyRewardStates::Received);
  popup->ClosePopup();
  Run(0.5f);

  SetNow("2027-01-06T00:01:00");
  popup = OpenFromHub();
  ASSERT_TRUE(popup->CanClaim());
  EXPECT_EQ(popup->Elements().size(), 9u) << "the cells of the earlier show are gone";
  EXPECT_EQ(States(*popup)[1], DailyRewardStates::CurrentReceive);
  Claim(*popup);
  EXPECT_EQ(Balance(), 35);
  EXPECT_EQ(Stored("CURRENCY_MAIN", 0, "\u0421urrenciesData.es3"), 35);
}

// When a reward is due, given the last claim and the moment the player comes back.
TEST_F(DailyRewardsTest, ARewardIsDueOncePerCalendarDay) {
  struct Case {
    const char* lastClaim;
    const char* now;
    bool due;
  };
  const Case cases[] = {
      {"2027-03-05T09:00:00", "2027-03-05T23:59:59", false},  // same day
      {"2027-03-05T23:59:59", "2027-03-06T00:00:00", true},   // the next calendar day
      {"2027-03-05T09:00:00", "2027-03-19T09:00:00", true},   // days skipped cost nothing
      {"2027-03-05T09:00:00", "2028-03-05T09:00:00", true},   // the same date a year later
      {"2027-03-05T09:00:00", "2027-03-04T09:00:00", false},  // the clock set back a day
  };
  StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lastClaim) + " -> " + c.now);
    SetNow(c.lastClaim);
    Manager().RewardClaimed();
    SetNow(c.now);
    EXPECT_EQ(Manager().IsRewardDue(), c.due);
    EXPECT_EQ(!Manager().IsReceivedRewardToday(), c.due);
  }
}

TEST_F(DailyRewardsTest, AClockSetBackNeitherPaysTwiceNorLocksThePlayerOut) {
  StartGame();
  SetNow("2030-06-01T12:00:00");  // a clock far ahead at the claim
  Manager().RewardClaimed();
  SetNow("2027-01-05T10:00:00");  // then put right
  EXPECT_FALSE(Manager().IsRewardDue());
  EXPECT_EQ(Stored(Keys::LAST_RECEIVE_DATE_TIME_KEY, platform::DateTime(), Keys::FILE_PATH),
            At("2027-01-05T10:00:00"))
      << "the claim in the future moved back to the present";
  SetNow("2027-01-06T10:00:00");
  EXPECT_TRUE(Manager().IsRewardDue());
}

TEST_F(DailyRewardsTest, ALaterPageShowsItsOwnDaysAndTheEndOfTheLadderClosesTheFeature) {
  Store(Keys::NEXT_TO_RECEIVE_INDEX_KEY, 10);
  StartGame();
  BaseDailyRewardScreen* popup = OpenFromHub();
  ASSERT_EQ(popup->Elements().size(), 9u);
  EXPECT_EQ(TextOf(*popup, "SafeArea/Panel/Cells/Day10/Top"), "DAY 10");
  EXPECT_EQ(States(*popup)[0], DailyRewardStates::Received);
  EXPECT_EQ(States(*popup)[1], DailyRewardStates::CurrentReceive);
  popup->ClosePopup();
  Run(0.5f);

  for (int day = 10; day < 18; ++day) Manager().RewardClaimed();
  EXPECT_TRUE(Manager().IsFinished());
  const int balance = Balance();
  Manager().RewardClaimed();
  EXPECT_EQ(Balance(), balance);
  EXPECT_EQ(Manager().PlayerData().nextToReceiveIndex, 18);
  Manager().StartDailyReward(false);
  EXPECT_TRUE(Screens().ShowedPopups().empty()) << "the finished ladder opens nothing";
  popup = OpenFromHub();  // the hub shows the last page, all taken
  EXPECT_FALSE(popup->CanClaim());
  EXPECT_EQ(TextOf(*popup, "SafeArea/Panel/Status"), "ALL REWARDS COLLECTED");
  for (DailyRewardStates state : States(*popup)) EXPECT_EQ(state, DailyRewardStates::Received);
}

TEST_F(DailyRewardsTest, TheDaySkinIsGrantedAndWornAndStaysAfterARestart) {
  Store(Keys::NEXT_TO_RECEIVE_INDEX_KEY, 8);  // day 9: the FIRE skin
  StartGame();
  Manager().RewardClaimed();
  auto& skins = Quorvane::ResourcesFramework::DefaultSkinResourceHandler::Instance();
  EXPECT_EQ(skins.UsedSkin(), "SkinFire");
  EXPECT_EQ(Stored("default_used_skins_key", std::string(), platform::SaveLibrary::kDefaultFile),
            "SkinFire");
  EXPECT_EQ(Stored("default_purchased_skins_key", std::vector<std::string>{},
                   platform::SaveLibrary::kDefaultFile),
            (std::vector<std::string>{"SkinClassic", "SkinFire"}));
}

}  // namespace
}  // namespace rewards_test
