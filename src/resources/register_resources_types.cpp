#include "resources/register_resources_types.h"

#include "platform/assets/type_registry.h"
#include "resources/currency_data_so.h"
#include "resources/default_skin_resource_handler.h"
#include "resources/default_skin_reward.h"
#include "resources/main_currency_reward_so.h"
#include "resources/main_money_handler.h"
#include "resources/test_add_money.h"

void RegisterResourcesTypes(platform::TypeRegistry& registry) {
  using namespace Quorvane::ResourcesFramework;
  registry.RegisterComponent<Demo::MainMoneyHandler>("MainMoneyHandler");
  registry.RegisterComponent<Demo::TestAddMoney>("TestAddMoney");
  registry.RegisterAsset<CurrencyDataSO>("CurrencyDataSO");
  registry.RegisterAsset<Demo::MainCurrencyRewardSO>("MainCurrencyRewardSO");
  registry.RegisterComponent<DefaultSkinResourceHandler>("DefaultSkinResourceHandler");
  registry.RegisterAsset<DefaultSkinReward>("DefaultSkinReward");
}
