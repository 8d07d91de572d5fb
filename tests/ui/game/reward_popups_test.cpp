/*
 * Opens the reward popups and a choice screen in a running game, taps their buttons and reads the
 * effect from the balance, the handler counts and the fade. Each test starts the game, opens an
 * example screen through MonetizationController, and then works on a popup over it or on the
 * screen's own panel. Rewards come from settings assets, and waits are counted in frames of the
 * manual clock, 60 a second.
 */
#include "features/reward_popups/example_choose_reward_screen.h"
#include "features/reward_popups/example_reward_ui.h"
#include "features/reward_popups/reward_popup.h"
#include "features/reward_popups/reward_popup_show_info.h"
#include "rewards_fixture.h"

namespace rewards_test {
namespace {

using Quorvane::ResourcesFramework::RewardSO;

class RewardPopupsTest : public RewardsTest {
 protected:
  // The amount is part of the asset path: Coins(100) loads "Settings/Rewards/Coins100", so an
  // amount needs an asset of that name.
  static RewardSO* Coins(int amount) {
    return platform::Resources::LoadAsset<RewardSO>("Settings/Rewards/Coins" + std::to_string(amount));
  }
  template <class T>
  T* Open(std::shared_ptr<RewardPopupShowInfo> info) {
    T* popup = Screens().ShowPopup<T>(std::move(info));
    Run(2.0f);  // shown, and its claim buttons faded in
    return popup;
  }
  // An empty header leaves the text to the popup, which the cases below expect to be "REWARD!".
  static std::shared_ptr<RewardPopupShowInfo> Info(int coins, std::string header = "") {
    auto info = std::make_shared<RewardPopupShowInfo>();
    info->mainReward = Coins(coins);
    info->headerText = std::move(header);
    return info;
  }
  static std::string Header(const ScreenBase& popup) {
    return popup.transform()->Find("SafeArea/Panel/Header")->gameObject()->GetComponent<platform::Text>()->GetText();
  }
};

TEST_F(RewardPopupsTest, TheClaimPaysOnceAndClosesAndTheSecondButtonClosesWithoutPaying) {
  StartGame();
  // Over their example screen, as the hub opens them (a tap through a hiding popup lands there).
  ASSERT_NE(MonetizationController::Instance().OpenScreen("ExampleRewardUi"), nullptr);
  struct Case {
    bool twoButtons;
    const char* tapped;
    std::string header;
    std::string shownHeader;
    int paid;
  };
  const Case cases[] = {
      {false, "ClaimButton", "", "REWARD!", 100},
      {true, "ClaimButton", "A GIFT FOR YOU", "A GIFT FOR YOU", 100},
      {true, "NoThanksButton", "", "REWARD!", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tapped) + (c.twoButtons ? " of two" : " of one"));
    // The game is started once for the whole table, so the balance carries over: 0, 100 and 200 at
    // the start of the three cases. Only the difference shows what one popup paid.
    const int before = Balance();
    // The two arms have different pointer types; the cast settles on PopupBase* for both.
    PopupBase* popup = c.twoButtons ? static_cast<PopupBase*>(Open<RewardPopupTwoButtons>(Info(100, c.header)))
                                    : Open<RewardPopupBase>(Info(100, c.header));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Header(*popup), c.shownHeader);
    EXPECT_EQ(TextOf(*popup, "SafeArea/Panel/RewardAmount"), "+100");
    platform::Button& button = ButtonOf(*popup, std::string("SafeArea/Panel/") + c.tapped);
    Tap(button);
    Tap(button);  // a second tap during the hide
    Run(1.0f);
    // Two taps on the claim must give 100, not 200.
    EXPECT_EQ(Balance() - before, c.paid);
    EXPECT_FALSE(popup->IsActive());
  }
}

// The choice, in the popup and on the example screen: a video that fails changes nothing; one
// that succeeds pays the special reward and leaves the free one open, which pays as well.
TEST_F(RewardPopupsTest, AFailedVideoPaysNothingAndASpecialClaimLeavesTheDefaultOpen) {
  StartGame();
  ASSERT_NE(MonetizationController::Instance().OpenScreen("ExampleRewardUi"), nullptr);
  auto info = std::make_shared<RewardPopupChooseRewardInfo>();
  info->mainReward = Coins(250);
  info->defaultReward = Coins(50);
  auto* popup = Open<RewardPopupChooseReward>(info);
  ASSERT_NE(popup, nullptr);
  ChooseRewardPanelBase& panel = *popup->Panel();
  int claimedSpecial = 0;
  panel.OnSpecialClaimed.Add([&claimedSpecial] { ++claimedSpecial; });

  network->videoResult = false;
  Tap(ButtonOf(*popup, "SafeArea/Panel/ChoosePanel/Claims/SpecialClaim"));
  EXPECT_EQ(Balance(), 0);
  // One handler left on each button means that both can still be claimed after the failure.
  EXPECT_EQ(panel.SpecialClaim()->HandlersCount(), 1u);
  EXPECT_EQ(panel.DefaultClaim()->HandlersCount(), 1u);

  network->videoResult = true;
  Tap(ButtonOf(*popup, "SafeArea/Panel/ChoosePanel/Claims/SpecialClaim"));
  EXPECT_EQ(Balance(), 250);
  EXPECT_EQ(claimedSpecial, 1);
  // The special button has lost its handler and cannot pay again; the default one keeps its own,
  // so the popup has to stay open.
  EXPECT_EQ(panel.SpecialClaim()->HandlersCount(), 0u);
  EXPECT_EQ(panel.DefaultClaim()->HandlersCount(), 1u);
  EXPECT_TRUE(popup->IsActive());

  Tap(ButtonOf(*popup, "SafeArea/Panel/ChoosePanel/Claims/DefaultClaim"));
  Run(1.0f);
  EXPECT_EQ(Balance(), 300);
  EXPECT_FALSE(popup->IsActive()) << "nothing is left to claim";
}

TEST_F(RewardPopupsTest, AClaimButtonTakesClicksWhileFadedOutAndOneHideRemovesEveryHandler) {
  StartGame();
  auto* screen = dynamic_cast<ExampleChooseRewardScreen*>(
      MonetizationController::Instance().OpenScreen("ExampleChooseRewardScreen"));
  ASSERT_NE(screen, nullptr);
  engine().StepFrames(1);
  ClaimRewardButton& claim = *screen->Panel()->DefaultClaim();
  EXPECT_FLOAT_EQ(claim.Group()->Alpha(), 0.0f);
  int clicks = 0;
  // Show adds a handler and keeps the earlier ones: the panel's one plus these two make three.
  claim.Show([&clicks] { ++clicks; }, "");
  claim.Show([&clicks] { ++clicks; }, "");
  EXPECT_EQ(claim.HandlersCount(), 3u) << "the panel's and two more";
  Run(0.5f);
  EXPECT_FLOAT_EQ(claim.Group()->Alpha(), 0.0f) << "waiting";
  Run(2.0f);
  EXPECT_FLOAT_EQ(claim.Group()->Alpha(), 1.0f) << "faded in";
  // The fourth handler is added while the button is fully visible, so the drop to 0 comes from
  // this call.
  claim.Show([&clicks] { ++clicks; }, "");
  EXPECT_FLOAT_EQ(claim.Group()->Alpha(), 0.0f) << "each show fades in anew";
  claim.SimulateClick();  // faded out, and taken all the same
  // One click reaches all four handlers: three raise the counter and the panel's pays 25.
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(Balance(), 25) << "the panel's own handler paid the free reward";
  EXPECT_EQ(claim.HandlersCount(), 0u) << "the panel hid its buttons: one hide removed all four";
  claim.SimulateClick();
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(Balance(), 25);
}

}  // namespace
}  // namespace rewards_test
