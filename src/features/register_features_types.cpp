/*
 * Fills one type registry with the types behind the daily rewards, chest room, wheel, progress,
 * reward popup and skin shop features. Each type is paired here with a string equal to its class
 * name. Daily missions, rate, privacy and notifications keep their own registration functions, and
 * the same registry reference is passed on to them at the end. One call therefore covers both the
 * types listed directly and those four groups.
 */
#include "features/register_features_types.h"

#include "features/chest_room/chest_room_element.h"
#include "features/chest_room/chest_room_keys_ui.h"
#include "features/chest_room/chest_room_manager.h"
#include "features/chest_room/chest_room_rewarded_panel.h"
#include "features/chest_room/chest_room_screen_base.h"
#include "features/chest_room/chest_room_settings.h"
#include "features/daily_missions/register_daily_missions_types.h"
#include "features/daily_rewards/base_daily_reward_screen.h"
#include "features/daily_rewards/daily_reward_game_data_so.h"
#include "features/daily_rewards/daily_reward_manager.h"
#include "features/daily_rewards/daily_reward_screen_element.h"
#include "features/notifications/register_notifications_types.h"
#include "features/privacy/register_privacy_types.h"
#include "features/rate/register_rate_types.h"
#include "features/wheel_of_fortune/example_wheel_screen.h"
#include "features/wheel_of_fortune/game_wheel.h"
#include "features/wheel_of_fortune/game_wheel_slice.h"
#include "features/progress/example_progress_controller.h"
#include "features/progress/example_progress_screen.h"
#include "features/progress/progress_rewards_so.h"
#include "features/reward_popups/choose_reward_panel.h"
#include "features/reward_popups/claim_reward_button.h"
#include "features/reward_popups/example_choose_reward_screen.h"
#include "features/reward_popups/example_reward_ui.h"
#include "features/reward_popups/reward_popup.h"
#include "features/reward_popups/reward_ui_element.h"
#include "features/reward_popups/reward_ui_settings.h"
#include "features/skin_shop/skin_shop_cell.h"
#include "features/skin_shop/skin_shop_screen.h"
#include "platform/assets/type_registry.h"

void RegisterFeaturesTypes(platform::TypeRegistry& registry) {
  // The choice of call follows the kind of type. A class built on platform::Asset, as RateSettings
  // is, goes through RegisterAsset, while one built on platform::Component, as ClaimRewardButton
  // is, goes through RegisterComponent. A new type has to be matched the same way.
  registry.RegisterAsset<DailyRewardGameDataSO>("DailyRewardGameDataSO");
  registry.RegisterComponent<DailyRewardManager>("DailyRewardManager");
  registry.RegisterComponent<BaseDailyRewardScreen>("BaseDailyRewardScreen");
  registry.RegisterComponent<DailyRewardScreenElement>("DailyRewardScreenElement");
  registry.RegisterAsset<ChestRoomSettings>("ChestRoomSettings");
  registry.RegisterComponent<ChestRoomManager>("ChestRoomManager");
  registry.RegisterComponent<ChestRoomElement>("ChestRoomElement");
  registry.RegisterComponent<ChestRoomKeysUI>("ChestRoomKeysUI");
  registry.RegisterComponent<ChestRoomRewardedPanel>("ChestRoomRewardedPanel");
  registry.RegisterComponent<ExampleChestRoomScreen>("ExampleChestRoomScreen");
  using namespace MonetizationFramework::WheelOfFortune;
  // The using-directive above stays in force to the end of the function and lets names from that
  // namespace be written unqualified. The registered strings carry no namespace either.
  registry.RegisterAsset<GameWheelConfiguration>("GameWheelConfiguration");
  registry.RegisterComponent<GameWheelSlice>("GameWheelSlice");
  registry.RegisterComponent<GameWheel>("GameWheel");
  registry.RegisterComponent<ExampleWheelScreen>("ExampleWheelScreen");
  registry.RegisterAsset<ProgressRewardsSO>("ProgressRewardsSO");
  registry.RegisterComponent<ProgressRewardElementBase>("ProgressRewardElementBase");
  registry.RegisterComponent<ProgressRewardElement>("ProgressRewardElement");
  registry.RegisterComponent<ExampleProgressController>("ExampleProgressController");
  registry.RegisterComponent<ExampleProgressScreen>("ExampleProgressScreen");
  registry.RegisterAsset<RewardUiSettings>("RewardUiSettings");
  registry.RegisterComponent<RewardUIElement>("RewardUIElement");
  registry.RegisterComponent<ClaimRewardButton>("ClaimRewardButton");
  registry.RegisterComponent<ChooseRewardPanelBase>("ChooseRewardPanelBase");
  // A derived panel gets an entry of its own beside its base. Its Reflect runs the base's Reflect
  // first, so the inherited claim buttons and texts are listed together with its reward element.
  registry.RegisterComponent<ChooseRewardCurrencyPanel>("ChooseRewardCurrencyPanel");
  registry.RegisterComponent<RewardPopupBase>("RewardPopupBase");
  registry.RegisterComponent<RewardPopupTwoButtons>("RewardPopupTwoButtons");
  registry.RegisterComponent<RewardPopupChooseReward>("RewardPopupChooseReward");
  // This screen opens the three popups registered just above, asking for each by its class.
  registry.RegisterComponent<ExampleRewardUi>("ExampleRewardUi");
  registry.RegisterComponent<ExampleChooseRewardScreen>("ExampleChooseRewardScreen");
  registry.RegisterComponent<SkinShopCell>("SkinShopCell");
  registry.RegisterComponent<SkinShopScreen>("SkinShopScreen");
  RegisterDailyMissionsTypes(registry);  // the hub's missions screen
  // Adds RateSettings, RateManager and RateExampleControllerUi to the same registry.
  RegisterRateTypes(registry);
  RegisterPrivacyTypes(registry);
  RegisterNotificationsTypes(registry);
}
