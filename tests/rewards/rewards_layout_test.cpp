#include "features/daily_rewards/base_daily_reward_screen.h"
#include "rewards_fixture.h"
#include "support/layout_check.h"

namespace rewards_test {
namespace {

// Every screen of the hub as laid out on the phone's screen: inside it, nothing overlapping.
class RewardsLayoutTest : public RewardsTest {
 protected:
  ScreenBase* Open(const std::string& name) {
    ScreenBase* screen = MonetizationController::Instance().OpenScreen(name);
    Run(1.0f);
    return screen;
  }
  LayoutCheck Check() { return LayoutCheck(ui().ScreenSize()); }
};

TEST_F(RewardsLayoutTest, TheHubAndItsScreensKeepTheirElementsApartAndOnScreen) {
  StartGame();
  auto* hub = dynamic_cast<MonetizationUiScreen*>(Open("MonetizationUiScreen"));
  ASSERT_NE(hub, nullptr);
  std::vector<std::string> hubElements = {"SafeArea/Title", "SafeArea/BackButton"};
  for (const auto& entry : hub->Entries()) hubElements.push_back("SafeArea/Buttons/" + entry.ScreenName);
  EXPECT_TRUE(Check().Elements(*hub->transform(), hubElements).Holds()) << "the hub";

  auto* daily = dynamic_cast<BaseDailyRewardScreen*>(Open("BaseDailyRewardScreen"));
  ASSERT_NE(daily, nullptr);
  std::vector<std::string> dailyElements = {"SafeArea/Panel/Title", "SafeArea/Panel/ClaimButton",
                                            "SafeArea/Panel/CloseButton"};
  for (int day = 1; day <= 9; ++day) dailyElements.push_back("SafeArea/Panel/Cells/Day" + std::to_string(day));
  EXPECT_TRUE(Check().Elements(*daily->transform(), dailyElements).Holds()) << "the daily rewards";
  daily->ClosePopup();
  Run(0.5f);

  ScreenBase* wheel = Open("ExampleWheelScreen");
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(Check()
                  .Elements(*wheel->transform(), {"SafeArea/Title", "SafeArea/Rim", "SafeArea/Result",
                                                  "SafeArea/SpinButton", "SafeArea/CloseButton"})
                  .Holds())
      << "the wheel";
  Tap(ButtonOf(*wheel, "SafeArea/CloseButton"));
  Run(0.5f);

  ScreenBase* chests = Open("ExampleChestRoomScreen");
  ASSERT_NE(chests, nullptr);
  std::vector<std::string> chestElements = {"SafeArea/Title", "SafeArea/Prize", "SafeArea/Keys"};
  for (int chest = 1; chest <= 9; ++chest) chestElements.push_back("SafeArea/Chests/Chest" + std::to_string(chest));
  EXPECT_TRUE(Check().Elements(*chests->transform(), chestElements).Holds()) << "the chest room";
}

}  // namespace
}  // namespace rewards_test
