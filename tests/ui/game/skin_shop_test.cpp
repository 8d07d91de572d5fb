/*
 * Taps skins in the real shop and checks buying, wearing and refusal together with what is written
 * to storage. The tests reach the shop through the monetization controller, and coins are added
 * through the money handler before each tap. One shop stays open for all the cases, so balance,
 * owned skins and worn skin carry over from one case to the next.
 */
#include "features/skin_shop/skin_shop_screen.h"
#include "platform/storage/storage_system.h"
#include "resources/main_money_handler.h"
#include "rewards_fixture.h"

namespace rewards_test {
namespace {

using Quorvane::ResourcesFramework::DefaultSkinResourceHandler;
using Quorvane::ResourcesFramework::SkinState;
using Quorvane::ResourcesFramework::Demo::MainMoneyHandler;

class SkinShopTest : public RewardsTest {
 protected:
  // Gives null if the screen is missing or of another type, so the caller has to check it. The
  // half second lets the screen open before it is tapped.
  SkinShopScreen* OpenShop() {
    auto* shop = dynamic_cast<SkinShopScreen*>(MonetizationController::Instance().OpenScreen("SkinShopScreen"));
    Run(0.5f);
    return shop;
  }
  SkinShopCell* Cell(SkinShopScreen& shop, const std::string& id) {
    for (SkinShopCell* cell : shop.Cells()) {
      if (cell->Skin()->SkinId() == id) return cell;
    }
    // An unknown id is recorded as a failure and gives null.
    ADD_FAILURE() << "no cell for " << id;
    return nullptr;
  }
  std::string Status(SkinShopScreen& shop) {
    platform::Transform* status = shop.transform()->Find("SafeArea/Status");
    // A hidden status reads as an empty string, so "" in the table stands for no message on
    // screen.
    if (!status->gameObject()->ActiveSelf()) return "";
    return status->gameObject()->GetComponent<platform::Text>()->GetText();
  }
  // Reads the saved value rather than the handler's, to prove that the change reached storage.
  static std::string SavedUsedSkin() {
    return platform::StorageSystem::Get().Library().Load("default_used_skins_key", std::string());
  }
  static int SavedCoins() {
    // The first letter of the file name is the Cyrillic U+0421, not a Latin C, and has to stay so
    // to match the saved file. The default of -1 tells a missing save from a saved balance of 0.
    return platform::StorageSystem::Get().Library().Load("CURRENCY_MAIN", -1, "\u0421urrenciesData.es3");
  }
};

TEST_F(SkinShopTest, ATapBuysASkinTheBalanceCoversWearsAnOwnedOneAndExplainsTheRest) {
  StartGame();
  SkinShopScreen* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->Cells().size(), 6u);
  struct Case {
    int coins;             // added before the tap
    const char* tapped;
    const char* worn;      // after the tap
    int balance;           // after the tap
    const char* status;
  };
  // The order matters. The first row adds 299 coins and is refused; the second adds 1, which makes
  // exactly 300, and the purchase leaves 0. The later rows run with that empty balance.
  const Case cases[] = {
      {299, "SkinForest", "SkinClassic", 299, "NOT ENOUGH COINS"},
      {1, "SkinForest", "SkinForest", 0, ""},       // exactly the price
      {0, "SkinFire", "SkinForest", 0, "WIN IT TO WEAR IT"},  // won in the daily rewards
      {0, "SkinClassic", "SkinClassic", 0, ""},     // owned: worn again for free
      {0, "SkinClassic", "SkinClassic", 0, ""},     // already worn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tapped) + " with " + std::to_string(Balance() + c.coins));
    MainMoneyHandler::Instance().AddResource(c.coins);
    Tap(*Cell(*shop, c.tapped)->gameObject()->GetComponent<platform::Button>());
    EXPECT_EQ(DefaultSkinResourceHandler::Instance().UsedSkin(), c.worn);
    EXPECT_EQ(Balance(), c.balance);
    EXPECT_EQ(Status(*shop), c.status);
    // A change is saved at once, coins and skin alike.
    if (*c.status == '\0') {
      EXPECT_EQ(SavedUsedSkin(), c.worn);
      EXPECT_EQ(SavedCoins(), c.balance);
    }
  }
  // Forest was bought and then taken off, so it is unlocked rather than used. Royal was never
  // tapped and stays locked.
  EXPECT_EQ(Cell(*shop, "SkinForest")->Skin()->CurrentSkinState(), SkinState::Unlocked);
  EXPECT_EQ(Cell(*shop, "SkinClassic")->Skin()->CurrentSkinState(), SkinState::Used);
  EXPECT_EQ(Cell(*shop, "SkinRoyal")->Skin()->CurrentSkinState(), SkinState::Locked);
}

}  // namespace
}  // namespace rewards_test
