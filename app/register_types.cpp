#include "register_types.h"

#include "audio/register_audio_types.h"
#include "camera/register_camera_types.h"
#include "characters/register_characters_types.h"
#include "combat/register_combat_types.h"
#include "core/effects/register_effects_types.h"
#include "features/register_features_types.h"
#include "game/register_course_types.h"
#include "game/register_game_types.h"
#include "monetization/register_monetization_types.h"
#include "platform/register_engine_types.h"
#include "platform/assets/type_registry.h"
#include "resources/register_resources_types.h"
#include "ui/framework/register_ui_framework_types.h"
#include "ui/game/register_result_hud_types.h"
#include "ui/game/register_skate_ads_types.h"
#include "ui/game/register_ui_game_types.h"
#include "ui/widgets/register_ui_widgets_types.h"

void RegisterAllTypes(platform::TypeRegistry& registry) {
  // The engine (every area of it).
  platform::RegisterEngineTypes(registry);
  // The framework.
  RegisterEffectsTypes(registry);
  RegisterAudioTypes(registry);
  RegisterResourcesTypes(registry);
  RegisterUiFrameworkTypes(registry);
  RegisterUiWidgetsTypes(registry);
  RegisterMonetizationTypes(registry);
  RegisterFeaturesTypes(registry);
  // The game.
  RegisterGameTypes(registry);
  RegisterCourseTypes(registry);
  RegisterCharactersTypes(registry);
  RegisterCameraTypes(registry);
  RegisterCombatTypes(registry);
  RegisterResultHudTypes(registry);
  RegisterUiGameTypes(registry);
  RegisterSkateAdsTypes(registry);
}
