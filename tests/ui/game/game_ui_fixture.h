/*
 * Base for UI tests that run on the shipped screens, with an engine, a save folder and an
 * analytics record for each test. The constructor points the global services at these and
 * registers the types the assets name; MakeLevels then supplies a level, after which a test taps,
 * steps frames and reads the events. Several of the services are process-wide, so each test has to
 * set them up again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/register_audio_types.h"
#include "camera/camera_controller.h"
#include "characters/player.h"
#include "features/register_features_types.h"
#include "features/idle/register_idle_types.h"
#include "game/input_controller.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "game/levels_settings.h"
#include "game/pre_finish_trigger.h"
#include "monetization/register_monetization_types.h"
#include "platform/analytics/analytics_system.h"
#include "platform/analytics/memory_analytics_backend.h"
#include "platform/animation/register_animation_types.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/register_audio_engine_types.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/storage/storage_system.h"
#include "platform/ui/register_ui_types.h"
#include "platform/ui/ui_system.h"
#include "support/platform/temp_folder.h"
#include "support/game/level_pieces.h"
#include "support/platform/test_templates.h"
#include "resources/register_resources_types.h"
#include "ui/framework/register_ui_framework_types.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/register_result_hud_types.h"
#include "ui/game/register_skate_ads_types.h"
#include "ui/game/register_ui_game_types.h"
#include "ui/widgets/register_ui_widgets_types.h"

// The shipped assets with one level of nothing but its LevelBase, saves in a fresh folder and
// analytics kept in memory.
class GameUiTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the folder, the backend and the engine already
  // exist here. The save folder is set first, so that nothing loaded later reads another test's
  // saves.
  GameUiTest() {
    platform::StorageSystem::SetFolder(saves.Path());
    platform::AnalyticsSystem::SetBackend(analytics);
    platform::Resources::SetRoot(SKATE_ASSETS_DIR);
    auto& registry = platform::TypeRegistry::Global();
    platform::RegisterAnimationTypes(registry);
    platform::RegisterUITypes(registry);
    platform::RegisterAudioEngineTypes(registry);
    RegisterAudioTypes(registry);
    RegisterUiFrameworkTypes(registry);
    RegisterUiWidgetsTypes(registry);
    RegisterUiGameTypes(registry);
    RegisterResultHudTypes(registry);
    RegisterResourcesTypes(registry);  // the screens of the rewards hub and their rewards
    RegisterFeaturesTypes(registry);
    RegisterMonetizationTypes(registry);
    RegisterIdleTypes(registry);
    RegisterSkateAdsTypes(registry);
    // These two are registered singly, as the test level needs no other component of its own.
    registry.RegisterComponent<LevelsManager>("LevelsManager");
    registry.RegisterComponent<LevelBase>("LevelBase");
  }
  // The backend is global and would otherwise outlive the test, still collecting events.
  ~GameUiTest() override { platform::AnalyticsSystem::SetBackend(nullptr); }

  // The levels manager, playing the one test level; making the level shows the menu.
  LevelsManager& MakeLevels() {
    // The level is built in code, then wrapped in settings, and the manager's template names those
    // settings. All three must exist before Instance() is called on the last line.
    platform::GameObject* level =
        platform::Resources::CreateTemplate("Prefabs/TestLevel", "TestLevel");
    level->AddComponent<LevelBase>();
    auto settings = std::make_unique<LevelsSettings>();
    settings->SetLevels({}, {LevelInfo{level}});
    platform::Resources::AddAsset("Settings/TestLevels", std::move(settings));
    AddTemplate("Prefabs/LevelsManager", LevelsManagerData("Settings/TestLevels"));
    return LevelsManager::Instance();
  }

  int EventCount(const std::string& name) const {
    int count = 0;
    // Counts exact matches of the name; an event that was not sent gives 0.
    for (const auto& event : analytics->Events()) count += event.name == name ? 1 : 0;
    return count;
  }

  void Tap(platform::Vector2 at) {
    // No frame runs before the press, so the target must already be laid out, for example after
    // Settle.
    ui.InjectPointerDown(at);
    ui.InjectPointerUp(at);
    engine.StepFrames(1);
  }
  // Long enough for any show or hide animation of the shipped screens.
  void Settle() { engine.StepFrames(60); }

  // Members are destroyed in reverse order, so the save folder outlasts the engine, and `ui`, a
  // reference into the engine, has to be declared after it.
  TempFolder saves;
  std::shared_ptr<platform::MemoryAnalyticsBackend> analytics =
      std::make_shared<platform::MemoryAnalyticsBackend>();
  platform::Engine engine;
  platform::UISystem& ui = engine.GetSystem<platform::UISystem>();
};
