#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "resources/main_currency_reward_so.h"
#include "resources/register_resources_types.h"
#include "resources/resource_utils.h"
#include "resources/reward_types.h"
#include "save_folder_fixture.h"
#include "support/platform/test_templates.h"

namespace {

using namespace Quorvane::ResourcesFramework;
using Demo::MainCurrencyRewardSO;
using Demo::MainMoneyHandler;

// A reward that only has a weight and a name, for ordering.
class WeightedReward : public RewardSO {
 public:
  WeightedReward(std::string name, float weight) : weight_(weight) { SetName(std::move(name)); }
  bool CanCollect() const override { return true; }
  float RewardWeight() const override { return weight_; }
  std::string RewardType() const override { return "Test"; }
  const platform::Sprite* Sprite() const override { return nullptr; }
  std::string Text() const override { return Name(); }
  void Collect() override {}

 private:
  float weight_;
};

class RewardsTest : public SaveFolderFixture {};

TEST_F(RewardsTest, CollectingACoinRewardAddsItsAmountToTheMainCurrency) {
  StartEngine();
  MainCurrencyRewardSO reward;
  reward.amountToAdd = 150;
  EXPECT_TRUE(reward.CanCollect());
  EXPECT_EQ(reward.RewardType(), RewardTypes::CurrencyMain);
  EXPECT_EQ(reward.Text(), "Coins");
  EXPECT_EQ(reward.ToString(), "150");
  EXPECT_EQ(reward.Amount(), 150);
  EXPECT_EQ(&reward.Handler(), &MainMoneyHandler::Instance());
  EXPECT_EQ(reward.Sprite(), nullptr);  // the handler here carries no currency asset

  std::vector<CurrencyUpdateData> updates;
  MainMoneyHandler::Instance().UpdateBalance.Add(
      [&updates](CurrencyUpdateData d) { updates.push_back(d); });
  reward.Collect();
  reward.Collect();
  EXPECT_EQ(MainMoneyHandler::Instance().Balance(), 300);
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[1].oldBalance, 150);
  EXPECT_EQ(updates[1].newBalance, 300);
}

TEST_F(RewardsTest, ACoinRewardShowsTheIconOfTheCurrencyOnTheHandlerTemplate) {
  RegisterResourcesTypes(platform::TypeRegistry::Global());
  StartEngine();
  auto icon = std::make_unique<platform::Sprite>();
  platform::Sprite* iconPtr = icon.get();
  platform::Resources::AddAsset("Test/CoinIcon", std::move(icon));
  auto coins = std::make_unique<CurrencyDataSO>();
  coins->sprite = iconPtr;
  platform::Resources::AddAsset("Test/Coins", std::move(coins));
  const nlohmann::json data = R"({
    "components": [{"type": "MainMoneyHandler", "fields": {"_currencyData": {"asset": "Test/Coins"}}}]
  })"_json;
  AddTemplate("Prefabs/MainMoneyHandler", data);

  MainCurrencyRewardSO reward;
  EXPECT_EQ(reward.Sprite(), iconPtr);
  EXPECT_EQ(MainMoneyHandler::Instance().CurrencyData()->DefaultValue(), 0);
}

std::vector<std::string> Names(const std::vector<RewardSO*>& rewards) {
  std::vector<std::string> names;
  for (const RewardSO* reward : rewards) names.push_back(reward->Name());
  return names;
}

TEST(ResourceUtils, BestAndWorstRewardsAreStableByWeightAndCutToTheCount) {
  WeightedReward a("a", 1), b("b", 3), c("c", 1), d("d", 2), e("e", 3);
  const std::vector<RewardSO*> rewards = {&a, &b, &c, &d, &e};
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(ResourceUtils::BestReward(rewards, 3)), (V{"b", "e", "d"}));
  EXPECT_EQ(Names(ResourceUtils::WorstReward(rewards, 3)), (V{"a", "c", "d"}));
  EXPECT_EQ(Names(ResourceUtils::BestReward(rewards, 9)), (V{"b", "e", "d", "a", "c"}));
  EXPECT_TRUE(ResourceUtils::BestReward(rewards, 0).empty());
  EXPECT_TRUE(ResourceUtils::WorstReward(rewards, -1).empty());

  WeightedReward p("p", 0), q("q", 0), r("r", 0);
  EXPECT_EQ(Names(ResourceUtils::BestReward({&p, &q, &r}, 3)), (V{"p", "q", "r"}));
}

}  // namespace
