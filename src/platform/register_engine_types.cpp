/*
 * Fills the caller's registry by passing it to seven register functions in turn, from analytics to
 * UI. A new folder needs both its include and its call here, or this function leaves its types
 * out.
 */
#include "platform/register_engine_types.h"

#include "platform/analytics/register_analytics_types.h"
#include "platform/animation/register_animation_types.h"
#include "platform/audio/register_audio_engine_types.h"
#include "platform/particles/register_particle_types.h"
#include "platform/physics/register_physics_types.h"
#include "platform/render/register_render_types.h"
#include "platform/ui/register_ui_types.h"

namespace platform {

void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterAnalyticsTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterAudioEngineTypes(registry);
  RegisterParticleTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  RegisterUITypes(registry);
}

}  // namespace platform
