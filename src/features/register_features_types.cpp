#include "features/register_features_types.h"

#include "features/daily_rewards/base_daily_reward_screen.h"
#include "features/daily_rewards/daily_reward_game_data_so.h"
#include "features/daily_rewards/daily_reward_manager.h"
#include "features/daily_rewards/daily_reward_screen_element.h"
#include "platform/assets/type_registry.h"

void RegisterFeaturesTypes(platform::TypeRegistry& registry) {
  registry.RegisterAsset<DailyRewardGameDataSO>("DailyRewardGameDataSO");
  registry.RegisterComponent<DailyRewardManager>("DailyRewardManager");
  registry.RegisterComponent<BaseDailyRewardScreen>("BaseDailyRewardScreen");
  registry.RegisterComponent<DailyRewardScreenElement>("DailyRewardScreenElement");
}
