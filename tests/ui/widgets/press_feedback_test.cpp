/*
 * Checks that pressing and releasing a button area scales an icon through tweens. Each test spawns
 * a canvas from JSON with MakeButton, injects pointer events into the UI system, steps frames and
 * reads the icon's local scale. The game's time scale is 0, so the icon only moves if the tweens
 * run on real time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/time.h"
#include "ui/widgets/dynamic_scale_component.h"
#include "ui/widgets/vector_dynamics_settings.h"
#include "widgets_fixture.h"

using namespace platform;

namespace {

// A full-screen button area with a listener and an icon; a scale component on another object
// follows the listener's presses and scales the icon. Time stands still for the game.
class PressFeedbackTest : public WidgetsTest {
 protected:
  PressFeedbackTest() { Time::SetTimeScale(0.0f); }

  // Adds the two references to the caller's fields: id 2 is the button with its listener, id 3 the
  // icon to scale. The ids must match those in the canvas below.
  Transform* MakeButton(nlohmann::json scaleFields) {
    scaleFields["_buttonListeners"] = {{{"ref", 2}}};
    scaleFields["_targetTransform"] = {{"ref", 3}};
    GameObject* canvas = Spawn(CanvasWith(
        {{{"name", "Button"},
          {"id", 2},
          {"components", FullScreenGraphic({{{"type", "ButtonListener"}}})},
          {"children", {{{"name", "Icon"}, {"id", 3}}}}},
         {{"name", "Feedback"},
          {"components", {{{"type", "DynamicScaleComponent"}, {"fields", scaleFields}}}}}}));
    return canvas->transform()->Find("Button/Icon");
  }
  static nlohmann::json Info(float duration, float scale) {
    return {{"Duration", duration}, {"TargetVector", {scale, scale, scale}}};
  }
};

}  // namespace

TEST_F(PressFeedbackTest, PressAndReleaseScaleTheTargetOnRealTime) {
  Transform* icon = MakeButton(
      {{"_downScaleLocalSettings", Info(0.2f, 0.8f)}, {"_upScaleLocalSettings", Info(0.2f, 1.0f)}});
  ui.InjectPointerDown(kCenter);
  Run(0.5f);
  EXPECT_NEAR(icon->LocalScale().x, 0.8f, 1e-4f) << "slow motion does not hold the press back";

  ui.InjectPointerUp(kCenter);
  // Three frames are 0.05 s of the 0.2 s release, so the scale is caught between 0.8 and 1.
  engine.StepFrames(3);
  EXPECT_LT(icon->LocalScale().x, 1.0f);
  EXPECT_GT(icon->LocalScale().x, 0.8f);
  Run(0.5f);
  EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(PressFeedbackTest, AReleaseDuringThePressTweenTakesOverFromWhereItIs) {
  Transform* icon = MakeButton(
      {{"_downScaleLocalSettings", Info(1.0f, 0.5f)}, {"_upScaleLocalSettings", Info(0.1f, 1.0f)}});
  ui.InjectPointerDown(kCenter);
  // A quarter of the 1 s press tween has run. The 0.1 s release ends long before the press would
  // have, so a press tween still alive would pull the scale below 1 at the check.
  Run(0.25f);
  ui.InjectPointerUp(kCenter);
  Run(0.5f);
  EXPECT_NEAR(icon->LocalScale().x, 1.0f, 1e-4f) << "the press tween was killed";
}

TEST_F(PressFeedbackTest, SharedSettingsAssetWithItsCurve) {
  auto settings = std::make_unique<VectorDynamicsSettings>();
  settings->DownDynamicVectorInfo = {0.2f, Vector3::one() * 0.6f,
                                     AnimationCurve::Linear(0, 0, 1, 0.5f)};
  // Ownership moves to Resources here, before the button that names the asset by its path is
  // spawned.
  Resources::AddAsset("Settings/PressScale", std::move(settings));
  Transform* icon = MakeButton({{"_shouldUseScriptableSettings", true},
                                {"_scaleScriptableSettings", {{"asset", "Settings/PressScale"}}},
                                {"_downScaleLocalSettings", Info(0.2f, 0.1f)}});
  ui.InjectPointerDown(kCenter);
  Run(0.5f);
  // From 1 toward 0.6 the full change is -0.4, and half of it gives 0.8. The local settings aim at
  // 0.1, so the value also shows which settings were used.
  EXPECT_NEAR(icon->LocalScale().x, 0.8f, 1e-4f) << "half way to 0.6, as the curve ends at 0.5";
}
