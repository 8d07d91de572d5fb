#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/sound_manager.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/register_engine_types.h"
#include "platform/storage/storage_system.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"
#include "resources/register_resources_types.h"
#include "support/platform/temp_folder.h"
#include "support/platform/test_templates.h"
#include "ui/framework/register_ui_framework_types.h"
#include "ui/game/register_result_hud_types.h"
#include "ui/widgets/currency_animation_settings.h"
#include "ui/widgets/currency_ui_object.h"
#include "ui/widgets/register_currency_animation_types.h"
#include "ui/widgets/register_ui_widgets_types.h"

namespace results_test {

// Component JSON of a rectangle at the anchored position (x, y) of a point anchor.
inline nlohmann::json RectAt(float x, float y, nlohmann::json anchor = {0.5, 0.5}) {
  return {{"type", "RectTransform"},
          {"fields", {{"anchorMin", anchor}, {"anchorMax", anchor}, {"anchoredPosition", {x, y}}}}};
}
inline nlohmann::json FullRect() {
  return {{"type", "RectTransform"},
          {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
}

// The sound a landing coin plays. It is missing from the test's sound database, so every play
// of it is logged as "Missing sound CoinLanding": the log counts the plays.
inline constexpr const char* kLandingSound = "CoinLanding";

// An engine on the manual clock (60 frames a second) on an empty save folder, with a 1000 x
// 2000 screen, a sound manager without sounds, recording haptics and a seeded random source.
// The template "Prefabs/Coin" is a coin; the settings "Settings/TestCoins" fly `coinCount`
// coins with short, linear movements.
class ResultsTest : public ::testing::Test {
 protected:
  ResultsTest() {
    platform::StorageSystem::SetFolder(saveFolder_.Path());
    engine_ = std::make_unique<platform::Engine>();
    auto& registry = platform::TypeRegistry::Global();
    platform::RegisterEngineTypes(registry);
    RegisterUiFrameworkTypes(registry);
    RegisterUiWidgetsTypes(registry);
    RegisterCurrencyAnimationTypes(registry);
    RegisterResultHudTypes(registry);
    RegisterResourcesTypes(registry);  // the shipped currency handler
    ui().SetScreenSize(1000, 2000);
    platform::Random::InitState(7);
    platform::Haptics::Install(haptics_);
    platform::CreateObject("SoundManager")
        ->AddComponent<MonetizationFramework::SoundManager::SoundManager>();
    {
      platform::LogCapture quiet;  // the bare sound manager reports its missing pool
      MonetizationFramework::SoundManager::SoundManager::Instance().DummyCall();
    }
    MakeCoinTemplate();
    auto settings = std::make_unique<CurrencyAnimationSettings>();
    coins = settings.get();
    coins->CurrencyTemplate =
        platform::Resources::LoadTemplate("Prefabs/Coin")->GetComponent<CurrencyUiObject>();
    coins->CurrencyObjectsCount = 3;
    coins->DelayBeforePush = 0.2f;
    coins->DelayBetweenPushObjects = 0.1f;
    coins->SpreadOutDuration = 0.1f;
    coins->SpreadOutRadius = 50.0f;
    coins->PushDuration = 0.3f;
    coins->TargetInteractScale = 1.5f;
    coins->TargetInteractDuration = 0.1f;
    platform::Resources::AddAsset("Settings/TestCoins", std::move(settings));
  }

  platform::Engine& engine() { return *engine_; }
  platform::UISystem& ui() { return engine_->GetSystem<platform::UISystem>(); }
  platform::TweenSystem& tweens() { return engine_->GetSystem<platform::TweenSystem>(); }

  void Run(float seconds) { engine_->StepFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

  // Plays of the landing sound logged since `log` began.
  static int LandingSounds(const platform::LogCapture& log) {
    int count = 0;
    for (const auto& entry : log.Entries()) {
      if (entry.message == std::string("Missing sound ") + kLandingSound) ++count;
    }
    return count;
  }

  // The currency header: a "Main" record whose controller flies the test coins under "Coins"
  // to "Icon" at (800, 1800), and whose counter is "Counter".
  static nlohmann::json HeaderTemplate() {
    nlohmann::json record = {{"Type", "Main"},
                             {"AnimationInfo", {{"asset", "Settings/TestCoins"}}},
                             {"CurrencyAnimationController", {{"ref", 1}}},
                             {"CurrencyText", {{"ref", 3}}}};
    return {{"name", "UniversalScreen"},
            {"components",
             {{{"type", "Canvas"}},
              {{"type", "UniversalScreen"}, {"fields", {{"currencyAnimateInfos", {record}}}}}}},
            {"children",
             {{{"name", "Coins"},
               {"id", 1},
               {"components",
                {FullRect(),
                 {{"type", "CurrencyAnimationController"},
                  {"fields",
                   {{"spawnCurrencyRoot", {{"ref", 1}}},
                    {"targetCurrencyPoint", {{"ref", 2}}},
                    {"_collideSound", kLandingSound}}}}}}},
              {{"name", "Icon"}, {"id", 2}, {"components", {RectAt(300, 800)}}},
              {{"name", "Counter"},
               {"id", 3},
               {"components", {RectAt(400, 800), {{"type", "Text"}}}}}}}};
  }

  CurrencyAnimationSettings* coins = nullptr;
  std::shared_ptr<platform::RecordingHaptics> haptics_ =
      std::make_shared<platform::RecordingHaptics>();

 private:
  static void MakeCoinTemplate() {
    AddTemplate("Prefabs/Coin",
                {{"name", "Coin"},
                 {"components",
                  {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {40, 40}}}}},
                   {{"type", "Image"}},
                   {{"type", "CurrencyUiObject"}}}}});
  }

  TempFolder saveFolder_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace results_test
