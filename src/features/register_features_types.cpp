#include "features/register_features_types.h"

#include "features/daily_rewards/base_daily_reward_screen.h"
#include "features/daily_rewards/daily_reward_game_data_so.h"
#include "features/daily_rewards/daily_reward_manager.h"
#include "features/daily_rewards/daily_reward_screen_element.h"
#include "features/wheel_of_fortune/example_wheel_screen.h"
#include "features/wheel_of_fortune/game_wheel.h"
#include "features/wheel_of_fortune/game_wheel_slice.h"
#include "platform/assets/type_registry.h"

void RegisterFeaturesTypes(platform::TypeRegistry& registry) {
  registry.RegisterAsset<DailyRewardGameDataSO>("DailyRewardGameDataSO");
  registry.RegisterComponent<DailyRewardManager>("DailyRewardManager");
  registry.RegisterComponent<BaseDailyRewardScreen>("BaseDailyRewardScreen");
  registry.RegisterComponent<DailyRewardScreenElement>("DailyRewardScreenElement");
  using namespace MonetizationFramework::WheelOfFortune;
  registry.RegisterAsset<GameWheelConfiguration>("GameWheelConfiguration");
  registry.RegisterComponent<GameWheelSlice>("GameWheelSlice");
  registry.RegisterComponent<GameWheel>("GameWheel");
  registry.RegisterComponent<ExampleWheelScreen>("ExampleWheelScreen");
}
