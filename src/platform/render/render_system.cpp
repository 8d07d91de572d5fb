#include "platform/render/render_system.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/font_library.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"

namespace platform {

namespace {

// The sun when the scene has no light: from above, a little from the front left.
constexpr Vector3 kDefaultLightDirection{0.3f, -1.0f, 0.45f};
constexpr Color kDefaultLightColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDefaultAmbient{0.4f, 0.4f, 0.45f, 1.0f};

}  // namespace

RenderSystem::RenderSystem(Engine&) {}

// The renderer frees GL objects: it must go while the window's context still exists, which
// the window outliving the engine guarantees.
RenderSystem::~RenderSystem() {
  uiPass_.reset();
  renderer_.reset();
}

bool RenderSystem::Attach(Window& window) {
  uiPass_.reset();
  renderer_ = Renderer::Create(window.Api());
  if (!renderer_) {
    Log::Error("render: the renderer could not start on this window; nothing will be drawn");
    window_ = nullptr;
    return false;
  }
  window_ = &window;
  renderer_->LoadFont(kDefaultFontPath);
  uiPass_ = std::make_unique<UIDrawPass>(*renderer_);
  return true;
}

std::optional<Vector3> RenderSystem::GroundBelow(Vector3 from) const {
  if (groundProbe_) return groundProbe_(from);
  if (from.y < 0.0f) return std::nullopt;
  return Vector3{from.x, 0.0f, from.z};
}

void RenderSystem::DrawScene(const Camera& camera, float aspect) {
  Renderer& r = *renderer_;
  r.SetCamera(camera.ViewMatrix(), camera.ProjectionMatrix(aspect));
  if (Light* light = Light::Main()) {
    r.SetLight(light->Direction(), light->LitColor(), light->AmbientColor());
  } else {
    r.SetLight(kDefaultLightDirection, kDefaultLightColor, kDefaultAmbient);
  }
  for (const MeshRenderer* mesh : MeshRenderer::AllRenderers()) {
    r.DrawMesh(mesh->Mesh(), mesh->ModelMatrix(), mesh->Color());
    if (mesh->CastShadow() && mesh->ShadowRadius() > 0.0f) {
      if (std::optional<Vector3> ground = GroundBelow(mesh->MeshCentre())) {
        r.DrawShadow(*ground, mesh->ShadowRadius(), mesh->ShadowOpacity());
      }
    }
  }
  for (const ParticleSystem* system : ParticleSystem::AllSystems()) {
    system->ForEachSprite(
        [&r](const ParticleSprite& s) { r.DrawParticle(s.position, s.size, s.color, s.rotation); });
  }
}

void RenderSystem::OnAfterLateUpdate(const FrameTime& /*time*/) {
  if (!renderer_) return;
  const int width = window_->DrawableWidth();
  const int height = window_->DrawableHeight();
  Camera* camera = Camera::Main();
  renderer_->BeginFrame(width, height, camera ? camera->BackgroundColor() : clearColor_);
  if (camera && width > 0 && height > 0) DrawScene(*camera, float(width) / float(height));

  Engine& engine = Engine::Current();
  if (UISystem* ui = engine.FindSystem<UISystem>()) {
    if (width > 0 && height > 0 &&
        (int(ui->ScreenSize().x) != width || int(ui->ScreenSize().y) != height)) {
      ui->SetScreenSize(width, height);
    }
    uiPass_->Draw(ui->BuildDrawList());
  }
  renderer_->EndFrame();
  onFrameDrawn.Invoke(*renderer_);
  window_->SwapBuffers();
}

}  // namespace platform
