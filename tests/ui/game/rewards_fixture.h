#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "features/register_features_types.h"
#include "game_flow_fixture.h"
#include "resources/default_skin_resource_handler.h"
#include "resources/i_has_amount.h"
#include "resources/register_resources_types.h"
#include "ui/framework/monetization_controller.h"
#include "ui/framework/monetization_ui_screen.h"

namespace rewards_test {

// The game flow on the shipped screens and the shipped screens manager (so the hub and every
// screen it lists are the game's own), on an empty save folder.
class RewardsTest : public results_test::GameFlowTest {
 protected:
  RewardsTest() : GameFlowTest(true) {
    RegisterResourcesTypes(platform::TypeRegistry::Global());
    RegisterFeaturesTypes(platform::TypeRegistry::Global());
    std::ifstream in(std::string(SKATE_SOURCE_DIR) + "/assets/Prefabs/ScreensManager.json");
    AddTemplate("Prefabs/ScreensManager", nlohmann::json::parse(in));
  }

  // A settings asset read from `data` as the loader would read its file.
  static void AddSettings(const std::string& path, const nlohmann::json& data) {
    platform::LoadContext ctx(path + ".json");
    auto asset = platform::AssetLoader::ReadAsset(path, data, ctx);
    EXPECT_TRUE(ctx.Problems().empty()) << ctx.Problems().front();
    platform::Resources::AddAsset(path, std::move(asset));
  }

  static ScreensManager& Screens() { return ScreensManager::Instance(); }
  template <class T>
  static T* Current() {
    return Screens().GetCurrentScreen<T>();
  }
  // The hub, shown through the menu's button.
  MonetizationUiScreen* OpenHubFromMenu() {
    auto* menu = Current<MenuScreen>();
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    Run(0.5f);
    Tap(ButtonOf(*menu, "SafeArea/RewardsButton"));
    Run(0.5f);
    return Current<MonetizationUiScreen>();
  }
};

}  // namespace rewards_test
