#include <gtest/gtest.h>

#include <fstream>

#include "features/register_features_types.h"
#include "platform/register_engine_types.h"
#include "platform/assets/type_registry.h"
#include "resources/checked_data_problems.h"
#include "resources/register_resources_types.h"
#include "support/platform/test_save_folder.h"

namespace rewards_test {
namespace {

TEST(CheckedDataTest, TheValidatorReportsRewardDataThatCannotWork) {
  auto& registry = platform::TypeRegistry::Global();
  platform::RegisterEngineTypes(registry);
  RegisterResourcesTypes(registry);
  RegisterFeaturesTypes(registry);
  TestSaveFolder folder;
  const std::filesystem::path root = folder.path / "assets";
  std::filesystem::create_directories(root / "Settings");
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(root / "Settings" / (name + ".json")) << text;
  };
  write("Daily", R"({"type": "DailyRewardGameDataSO", "fields": {"rewards": []}})");
  write("Wheel", R"({"type": "GameWheelConfiguration", "fields": {"slicesCount": 0}})");
  write("Chests", R"({"type": "ChestRoomSettings", "fields": {}})");
  write("Progress", R"({"type": "ProgressRewardsSO", "fields": {"rewards": []}})");
  write("Skin", R"({"type": "DefaultSkinReward",
                    "fields": {"_skinGetInfos": [{"Type": "MainCurrency", "Value": -5}]}})");
  EXPECT_EQ(Quorvane::ResourcesFramework::CheckedDataProblems(root),
            (std::vector<std::string>{
                "Settings/Chests.json: baseRewards: the chest room needs at least one base reward",
                "Settings/Chests.json: infinityCollectionBestRewards: the chest room needs at least "
                "one fallback best reward",
                "Settings/Daily.json: rewards: amount of rewards is less than 9",
                "Settings/Progress.json: rewards: a progress needs at least one step",
                "Settings/Skin.json: _skin.SkinId: a skin needs an id",
                "Settings/Skin.json: _skinGetInfos[0].Value: cannot be negative",
                "Settings/Wheel.json: slicesCount: a wheel needs at least one slice"}));
  // The shipped data has none of these.
  EXPECT_EQ(Quorvane::ResourcesFramework::CheckedDataProblems(std::string(SKATE_SOURCE_DIR) + "/assets"),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace rewards_test
