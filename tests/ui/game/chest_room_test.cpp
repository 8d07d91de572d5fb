/*
 * Plays visits to the chest room through the screen's own buttons and compares what is seen on the
 * screen with the state in ChestRoomManager. A visit begins with StartGame and OpenRoom; while it
 * lasts, ChestRoomData holds the drawn rewards and the keys left, and it is null when the room is
 * closed. Tapping chests spends keys and pays rewards through OpenSlotEvent, and a watched ad
 * refills the keys between tiers. Settings and ad results are changed ahead of the step that reads
 * them.
 */
#include "features/chest_room/chest_room_manager.h"
#include "features/chest_room/chest_room_screen_base.h"
#include "rewards_fixture.h"

namespace rewards_test {
namespace {

using Quorvane::ResourcesFramework::DefaultSkinResourceHandler;
using Quorvane::ResourcesFramework::RewardSO;

class ChestRoomTest : public RewardsTest {
 protected:
  // Gives null if the controller opens nothing or a screen of another class. The screen is also
  // returned when the room refuses to open, so callers check IsActive as well. The half second
  // lets the opening play out.
  ExampleChestRoomScreen* OpenRoom() {
    auto* room = dynamic_cast<ExampleChestRoomScreen*>(
        MonetizationController::Instance().OpenScreen("ExampleChestRoomScreen"));
    Run(0.5f);
    return room;
  }
  // Looks at the whole parent chain, so an active object under a hidden panel counts as not shown.
  // The path must exist, as the result of Find is used directly.
  static bool Shown(const ScreenBase& screen, const std::string& path) {
    return screen.transform()->Find(path)->gameObject()->ActiveInHierarchy();
  }
};

TEST_F(ChestRoomTest, NineChestsTakeTwoWatchedAdsAndTheThirdTierHoldsThePrize) {
  StartGame();
  ExampleChestRoomScreen* room = OpenRoom();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->IsActive());
  ChestRoomManager& manager = ChestRoomManager::Instance();
  RewardSO* prize = manager.BestReward();
  ASSERT_NE(prize, nullptr);
  EXPECT_EQ(prize->Name(), "SkinGold") << "the preferred best reward while it is not owned";
  // The nine rewards of the visit, tier by tier, as they were drawn.
  std::array<std::vector<RewardSO*>, 3> tiers = manager.ChestRoomData()->chestRewards;

  std::vector<RewardSO*> paid;
  // Collects rewards in the order they are paid, which lets the checks below split them by tier: 0
  // to 2, 3 to 5 and 6 to 8.
  manager.OpenSlotEvent.Add([&paid](RewardSO* reward) { paid.push_back(reward); });
  int chest = 0;
  for (int tier = 0; tier < 3; ++tier) {
    SCOPED_TRACE("tier " + std::to_string(tier + 1));
    EXPECT_FALSE(Shown(*room, "SafeArea/RefillPanel"));
    // key starts again in each tier while chest runs on from 0 to 8, so no chest is used in two
    // tiers.
    for (int key = 0; key < 3; ++key, ++chest) {
      // A second tap on an open chest is ignored.
      Tap(*room->Chests()[chest]->gameObject()->GetComponent<platform::Button>());
      Tap(*room->Chests()[chest]->gameObject()->GetComponent<platform::Button>());
      // Goes 2, 1, 0 within a tier. A second tap that spent a key would already show 1 after the
      // first chest.
      EXPECT_EQ(manager.ChestRoomData()->baseSlots, 2 - key);
    }
    // The last three payments are those of this tier. They are compared without regard to order,
    // since which chest holds which reward is open.
    std::vector<RewardSO*> drawn(paid.end() - 3, paid.end());
    EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), tiers[tier].begin()))
        << "each tier pays its own three rewards";
    // The third tier is the last, so no refill is offered after it; two ads are enough for nine
    // chests.
    if (tier < 2) {
      EXPECT_TRUE(Shown(*room, "SafeArea/RefillPanel"));
      EXPECT_FALSE(Shown(*room, "SafeArea/Keys"));
      Tap(ButtonOf(*room, "SafeArea/RefillPanel/KeysButton"));  // the scripted ad is watched
      EXPECT_EQ(manager.ChestRoomData()->baseSlots, 3);
      EXPECT_TRUE(Shown(*room, "SafeArea/Keys"));
    }
  }
  EXPECT_EQ(network->videosShown, 2);
  EXPECT_FALSE(Shown(*room, "SafeArea/RefillPanel"));
  EXPECT_TRUE(Shown(*room, "SafeArea/ContinueButton"));
  EXPECT_EQ(std::count(paid.begin() + 6, paid.end(), prize), 1) << "the prize is in the third tier";
  EXPECT_EQ(std::count(paid.begin(), paid.begin() + 6, prize), 0);

  Run(2.0f);
  int coins = 0;
  for (RewardSO* reward : paid) {
    // Rewards without an amount add nothing to the sum. The exact match below also relies on a
    // balance of zero at the start.
    if (auto* amount = dynamic_cast<Quorvane::ResourcesFramework::IHasAmount*>(reward)) coins += amount->Amount();
  }
  EXPECT_EQ(Balance(), coins);
  EXPECT_EQ(DefaultSkinResourceHandler::Instance().UsedSkin(), "SkinGold") << "the prize is worn";

  Tap(ButtonOf(*room, "SafeArea/ContinueButton"));
  Run(1.0f);
  EXPECT_FALSE(room->IsActive());
  EXPECT_EQ(manager.ChestRoomData(), nullptr);
  EXPECT_NE(Current<MonetizationUiScreen>(), nullptr);
}

TEST_F(ChestRoomTest, AFailedAdKeepsTheOfferAndWithThePrizeOwnedTheFallbackIsTheBestReward) {
  StartGame();
  // The skin has to be owned before the room opens, so that the choice of the best reward for this
  // visit passes over it.
  DefaultSkinResourceHandler::Instance().AddSkin(Quorvane::ResourcesFramework::SkinValue("SkinGold"));
  ExampleChestRoomScreen* room = OpenRoom();
  EXPECT_EQ(ChestRoomManager::Instance().BestReward()->Name(), "Coins1000");
  // Uses up all three keys, which brings up the refill offer.
  for (int chest = 0; chest < 3; ++chest) {
    Tap(*room->Chests()[chest]->gameObject()->GetComponent<platform::Button>());
  }
  network->videoResult = false;
  Tap(ButtonOf(*room, "SafeArea/RefillPanel/KeysButton"));
  // No keys are given for an ad that failed, and the panel stays up so that the player can try
  // again.
  EXPECT_EQ(ChestRoomManager::Instance().ChestRoomData()->baseSlots, 0);
  EXPECT_TRUE(Shown(*room, "SafeArea/RefillPanel"));
}

TEST_F(ChestRoomTest, BadChestRoomDataIsReportedAndTheRoomStaysClosed) {
  // Leaves baseRewards empty and gives no fallback list at all, so two separate problems are
  // expected.
  AddSettings("Settings/ChestRoomSettings",
              {{"type", "ChestRoomSettings"}, {"fields", {{"baseRewards", nlohmann::json::array()}}}});
  StartGame();
  // Starts after StartGame, so that messages from the start of the game are not counted.
  platform::LogCapture capture;
  ExampleChestRoomScreen* room = OpenRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->IsActive());
  EXPECT_EQ(ChestRoomManager::Instance().ChestRoomData(), nullptr);
  std::vector<std::string> messages;
  // Takes the entries of all levels, so any extra message fails the test. Both problems are
  // reported in one go instead of stopping at the first.
  for (const auto& entry : capture.Entries()) messages.push_back(entry.message);
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "Settings/ChestRoomSettings: baseRewards: the chest room needs at least one base "
                "reward (the room stays closed)",
                "Settings/ChestRoomSettings: infinityCollectionBestRewards: the chest room needs "
                "at least one fallback best reward (the room stays closed)"}));
}

}  // namespace
}  // namespace rewards_test
