/*
 * Walks through the rewards hub as a player would: in from the menu, on to each entry's screen and
 * back again. The tests tap real buttons and run the game for half a second after each, so that a
 * screen change has finished before it is checked.
 */
#include "rewards_fixture.h"

namespace rewards_test {
namespace {

using HubTest = RewardsTest;

TEST_F(HubTest, TheMenusButtonOpensTheHubAndItsBackButtonReturnsToTheMenu) {
  StartGame();
  MonetizationUiScreen* hub = OpenHubFromMenu();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->IsActive());
  Tap(ButtonOf(*hub, "SafeArea/BackButton"));
  Run(0.5f);
  EXPECT_NE(Current<MenuScreen>(), nullptr);
  EXPECT_FALSE(hub->IsActive());
}

TEST_F(HubTest, EveryEntryOfTheHubHasAButtonThatOpensItsScreenAndComesBack) {
  StartGame();
  MonetizationUiScreen* hub = OpenHubFromMenu();
  ASSERT_NE(hub, nullptr);
  // An empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(hub->Entries().empty());
  for (const MonetizationHubEntry& entry : hub->Entries()) {
    SCOPED_TRACE(entry.ScreenName);
    // Buttons are found by the entry's screen name, so a new entry needs a button object of
    // exactly that name.
    platform::Transform* buttonObject = hub->transform()->Find("SafeArea/Buttons/" + entry.ScreenName);
    ASSERT_NE(buttonObject, nullptr);
    Tap(*buttonObject->gameObject()->GetComponent<platform::Button>());
    Run(0.5f);
    ScreenBase* opened = Screens().GetScreen(entry.ScreenName);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->IsActive());
    // Every example screen and popup of the hub closes back to it.
    if (auto* popup = dynamic_cast<PopupBase*>(opened)) {
      // Popups are closed by a call, while full screens must have a close button of their own at
      // the path below.
      popup->ClosePopup();
    } else {
      Tap(ButtonOf(*opened, "SafeArea/CloseButton"));
    }
    Run(0.5f);
    // Compares with the pointer from the start, so the same hub has to come back, not a second
    // one.
    EXPECT_EQ(Current<MonetizationUiScreen>(), hub);
    EXPECT_TRUE(hub->IsActive());
  }
}

TEST_F(HubTest, OpeningAnUnknownScreenReportsItAndLeavesTheMenuShown) {
  StartGame();
  // Capturing starts after the game has, so the single entry expected below can only come from
  // this call.
  platform::LogCapture log;
  EXPECT_EQ(MonetizationController::Instance().OpenScreen("NoSuchScreen"), nullptr);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "Can't find screen NoSuchScreen");
  EXPECT_NE(Current<MenuScreen>(), nullptr);
}

}  // namespace
}  // namespace rewards_test
