/*
 * Checks that the elements of the reward screens and popups stay on the screen and do not overlap.
 * Each step opens one screen or popup, lets it settle, gathers the paths of its elements and hands
 * them to a LayoutCheck for the current screen size. The lists are written out here, except for
 * the hub's buttons, which come from its entries. The first test keeps the fixture's screen size;
 * the second repeats its whole sequence at two sizes.
 */
#include "features/daily_rewards/base_daily_reward_screen.h"
#include "features/reward_popups/reward_popup.h"
#include "features/reward_popups/reward_popup_show_info.h"
#include "rewards_fixture.h"
#include "support/platform/layout_check.h"

namespace rewards_test {
namespace {

// Every screen of the hub as laid out on the phone's screen: inside it, nothing overlapping.
class RewardsLayoutTest : public RewardsTest {
 protected:
  // Steps 60 frames after opening, so that the screen has settled before it is measured. The
  // result is not tested here; callers assert it before use.
  ScreenBase* Open(const std::string& name) {
    ScreenBase* screen = MonetizationController::Instance().OpenScreen(name);
    Run(1.0f);
    return screen;
  }
  // Built anew for each check, so it takes the size set last; the second test changes the size
  // between its passes.
  LayoutCheck Check() { return LayoutCheck(ui().ScreenSize()); }
};

TEST_F(RewardsLayoutTest, TheHubAndItsScreensKeepTheirElementsApartAndOnScreen) {
  StartGame();
  auto* hub = dynamic_cast<MonetizationUiScreen*>(Open("MonetizationUiScreen"));
  ASSERT_NE(hub, nullptr);
  std::vector<std::string> hubElements = {"SafeArea/Title", "SafeArea/BackButton"};
  // Each button is looked up by its entry's ScreenName, so the list follows the hub's entries and
  // a new one is checked without a change here.
  for (const auto& entry : hub->Entries()) hubElements.push_back("SafeArea/Buttons/" + entry.ScreenName);
  EXPECT_TRUE(Check().Elements(*hub->transform(), hubElements).Holds()) << "the hub";

  auto* daily = dynamic_cast<BaseDailyRewardScreen*>(Open("BaseDailyRewardScreen"));
  ASSERT_NE(daily, nullptr);
  std::vector<std::string> dailyElements = {"SafeArea/Panel/Title", "SafeArea/Panel/ClaimButton",
                                            "SafeArea/Panel/CloseButton"};
  for (int day = 1; day <= 9; ++day) dailyElements.push_back("SafeArea/Panel/Cells/Day" + std::to_string(day));
  EXPECT_TRUE(Check().Elements(*daily->transform(), dailyElements).Holds()) << "the daily rewards";
  // The popup is closed and given 30 frames to go before the wheel is opened.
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

TEST_F(RewardsLayoutTest, TheProgressPopupsChoiceAndSkinScreensKeepTheirElementsApartAndOnScreen) {
  StartGame();
  // A tall phone and a landscape screen (where the layout is a centred portrait column).
  for (platform::Vector2 shape : {platform::Vector2{1000, 2000}, platform::Vector2{1280, 720}}) {
    SCOPED_TRACE(std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
    // Set before the screens open, so they are shown at this size and Check() measures against the
    // same one.
    ui().SetScreenSize(int(shape.x), int(shape.y));
    ScreenBase* progress = Open("ExampleProgressScreen");
    ASSERT_NE(progress, nullptr);
    std::vector<std::string> progressElements = {"SafeArea/Title", "SafeArea/Counter", "SafeArea/Bar",
                                                 "SafeArea/IncreaseButton", "SafeArea/ResetButton",
                                                 "SafeArea/CloseButton"};
    for (int step = 1; step <= 5; ++step) progressElements.push_back("SafeArea/Steps/Step" + std::to_string(step));
    EXPECT_TRUE(Check().Elements(*progress->transform(), progressElements).Holds()) << "the progress";

    ScreenBase* popups = Open("ExampleRewardUi");
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(Check()
                    .Elements(*popups->transform(),
                              {"SafeArea/Title", "SafeArea/Hint", "SafeArea/OneButtonPopup",
                               "SafeArea/TwoButtonsPopup", "SafeArea/ChooseRewardPopup", "SafeArea/CloseButton"})
                    .Holds())
        << "the reward popups example";
    // Shared by the three popups: the first two use it as it is, the choice popup after two of its
    // paths are rewritten.
    const std::vector<std::string> rewardLook = {"SafeArea/Panel/Header", "SafeArea/Panel/RewardIcon",
                                                 "SafeArea/Panel/RewardAmount"};
    // One info serves both popups below, and its reward fills both sides of the choice: the places
    // of the elements matter here, not the amounts.
    auto info = std::make_shared<RewardPopupShowInfo>();
    info->mainReward = platform::Resources::LoadAsset<Quorvane::ResourcesFramework::RewardSO>("Settings/Rewards/Coins100");
    PopupBase* one = Screens().ShowPopup<RewardPopupBase>(info);
    Run(1.0f);
    std::vector<std::string> oneElements = rewardLook;
    oneElements.push_back("SafeArea/Panel/ClaimButton");
    EXPECT_TRUE(Check().Elements(*one->transform(), oneElements).Holds()) << "the one-button popup";
    one->ClosePopup();
    Run(0.5f);
    PopupBase* two = Screens().ShowPopup<RewardPopupTwoButtons>(info);
    Run(1.0f);
    // The two-button popup is expected to have everything the one-button popup has, so its list is
    // those four paths plus NoThanksButton.
    std::vector<std::string> twoElements = oneElements;
    twoElements.push_back("SafeArea/Panel/NoThanksButton");
    EXPECT_TRUE(Check().Elements(*two->transform(), twoElements).Holds()) << "the two-button popup";
    two->ClosePopup();
    Run(0.5f);
    auto choice = std::make_shared<RewardPopupChooseRewardInfo>();
    choice->mainReward = info->mainReward;
    choice->defaultReward = info->mainReward;
    PopupBase* choose = Screens().ShowPopup<RewardPopupChooseReward>(choice);
    Run(1.0f);
    // These paths start at ChoosePanel because it sits under "SafeArea/Panel/" in the popup but
    // directly under "SafeArea/" on the example screen. Each use adds its own prefix.
    const std::vector<std::string> panel = {"ChoosePanel/Cards/DefaultIcon", "ChoosePanel/Cards/DefaultAmount",
                                            "ChoosePanel/Claims/SpecialClaim", "ChoosePanel/Claims/DefaultClaim"};
    std::vector<std::string> chooseElements = rewardLook;
    for (const std::string& path : panel) chooseElements.push_back("SafeArea/Panel/" + path);
    chooseElements.push_back("SafeArea/Panel/NoThanksButton");
    // The special reward's icon and amount sit on the left card, as RewardIcon and RewardAmount.
    for (std::string& path : chooseElements) {
      // Only these two move; Header stays where it is. Cutting the 15 characters of
      // "SafeArea/Panel/" leaves "RewardIcon", which becomes
      // "SafeArea/Panel/ChoosePanel/Cards/RewardIcon".
      if (path == "SafeArea/Panel/RewardIcon" || path == "SafeArea/Panel/RewardAmount") {
        path = "SafeArea/Panel/ChoosePanel/Cards/" + path.substr(std::string("SafeArea/Panel/").size());
      }
    }
    EXPECT_TRUE(Check().Elements(*choose->transform(), chooseElements).Holds()) << "the choose popup";
    choose->ClosePopup();
    Run(0.5f);

    ScreenBase* chooseScreen = Open("ExampleChooseRewardScreen");
    ASSERT_NE(chooseScreen, nullptr);
    // On this screen the special card's parts are named SpecialIcon and SpecialLabel, so the
    // popup's rewritten paths do not apply.
    std::vector<std::string> chooseScreenElements = {"SafeArea/Title", "SafeArea/Hint", "SafeArea/CloseButton",
                                                     "SafeArea/ChoosePanel/Cards/SpecialIcon",
                                                     "SafeArea/ChoosePanel/Cards/SpecialLabel"};
    for (const std::string& path : panel) chooseScreenElements.push_back("SafeArea/" + path);
    EXPECT_TRUE(Check().Elements(*chooseScreen->transform(), chooseScreenElements).Holds()) << "the choice";

    ScreenBase* skins = Open("SkinShopScreen");
    ASSERT_NE(skins, nullptr);
    std::vector<std::string> skinElements = {"SafeArea/Title", "SafeArea/CloseButton"};
    // Cells are found by skin id, so a further skin is checked only once its id is listed here.
    for (const char* id : {"SkinClassic", "SkinFire", "SkinForest", "SkinRoyal", "SkinIce", "SkinGold"}) {
      skinElements.push_back(std::string("SafeArea/Cells/") + id);
    }
    EXPECT_TRUE(Check().Elements(*skins->transform(), skinElements).Holds()) << "the skins";
    // The shop is closed before the loop comes round, so the next pass does not change the size
    // under an open shop.
    Tap(ButtonOf(*skins, "SafeArea/CloseButton"));
    Run(0.5f);
  }
}

}  // namespace
}  // namespace rewards_test
