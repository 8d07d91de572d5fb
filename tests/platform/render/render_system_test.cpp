/*
 * Builds small scenes from game objects, draws a frame and judges the picture by reading pixels
 * back, so the components and the drawing behind them are tested as one chain. The fixture
 * supplies the camera helper, the drawing and the pixel access. A test sets up its objects, calls
 * DrawFrame and then samples; a later change to the scene needs another DrawFrame before it can
 * show in the pixels. Colour checks are mostly loose ranges, since shading and blending shift the
 * exact values.
 */
#include <gtest/gtest.h>

#include "platform/particles/particle_system.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "render_fixture.h"

using namespace platform;

namespace {

// Returns the component rather than the object, so a test can go on to set the scale through
// transform() or switch on shadows.
MeshRenderer* MakeMesh(const char* name, PrimitiveMesh kind, Vector3 position, Color color) {
  auto* mesh = CreateObject(name)->AddComponent<MeshRenderer>();
  mesh->SetMesh(kind);
  mesh->SetColor(color);
  mesh->transform()->SetPosition(position);
  return mesh;
}

// A full-screen canvas with one image of `size` pixels centred on the screen.
Image* MakeCentredImage(Vector2 size, Color color) {
  GameObject* canvas = CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  // The image must sit below the canvas object; its position is left at the RectTransform default,
  // and the tests rely on that being the screen centre.
  GameObject* object = CreateObject("Image", canvas->transform());
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  auto* image = object->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

}  // namespace

TEST_F(RenderBridgeTest, MeshInFrontOfTheMainCameraCoversTheCentre) {
  MakeCamera();
  MakeMesh("Box", PrimitiveMesh::Box, {0, 0, 0}, Color::red());
  DrawFrame();
  EXPECT_TRUE(Reddish(Centre())) << Centre();
  EXPECT_TRUE(Near(Pixel(2, 2), Color32::From(kBackground))) << Pixel(2, 2);
}

TEST_F(RenderBridgeTest, MeshesLandWhereTheCameraProjectsThem) {
  Camera* camera = MakeCamera();
  camera->transform()->SetPosition({1, 2, -6});
  camera->transform()->LookAt({0, 0, 2});
  const Vector3 placed[] = {{-1.5f, 0.5f, 2}, {2, -1, 4}};
  MakeMesh("Left", PrimitiveMesh::Sphere, placed[0], Color::green())
      ->transform()
      ->SetLocalScale({0.4f, 0.4f, 0.4f});
  MakeMesh("Right", PrimitiveMesh::Sphere, placed[1], Color::green())
      ->transform()
      ->SetLocalScale({0.4f, 0.4f, 0.4f});
  DrawFrame();
  for (Vector3 world : placed) {
    // The projection gets the frame size in pixels, so its result can index the frame directly.
    // This ties the camera's own maths to what was really drawn.
    Vector3 screen = camera->WorldToScreenPoint(world, {float(kWidth), float(kHeight)});
    ASSERT_GT(screen.x, 0);
    ASSERT_LT(screen.x, kWidth);
    Color32 seen = Pixel(int(screen.x), int(screen.y));
    EXPECT_TRUE(seen.g > 100 && seen.r < 60) << world << " at " << screen << ": " << seen;
  }
}

TEST_F(RenderBridgeTest, DisabledRenderersAndCamerasDrawNothing) {
  Camera* camera = MakeCamera();
  MeshRenderer* box = MakeMesh("Box", PrimitiveMesh::Box, {0, 0, 0}, Color::red());
  box->SetEnabled(false);
  DrawFrame();
  EXPECT_TRUE(Near(Centre(), Color32::From(kBackground))) << Centre();

  // The box comes back on before the camera goes off, so in the second frame the missing camera
  // alone explains the missing box.
  box->SetEnabled(true);
  camera->gameObject()->SetActive(false);
  render->SetClearColor(Color::blue());
  DrawFrame();
  EXPECT_TRUE(Bluish(Centre())) << "no camera: the clear colour, no meshes; " << Centre();
}

TEST_F(RenderBridgeTest, TheLightShadesFacesAwayFromIt) {
  MakeCamera();
  MakeMesh("Box", PrimitiveMesh::Box, {0, 0, 0}, Color::white());
  auto* light = CreateObject("Sun")->AddComponent<Light>();
  light->SetAmbientColor({0.1f, 0.1f, 0.1f, 1.0f});
  light->transform()->SetForward({0, 0, -1});  // shining at the box's back: its front is unlit
  DrawFrame();
  Color32 unlit = Centre();
  light->transform()->SetForward({0, 0, 1});  // from behind the camera onto the face it sees
  DrawFrame();
  Color32 lit = Centre();
  // Ambient light of 0.1 on white gives about 26 of 255, well below the limit of 60.
  EXPECT_LT(unlit.r, 60) << unlit;
  EXPECT_GT(lit.r, 200) << lit;
}

TEST_F(RenderBridgeTest, ShadowBlobDarkensTheGroundBelowTheMeshFadingToItsRadius) {
  Camera* camera = MakeCamera();
  camera->transform()->SetPosition({0, 10, 0});
  camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // looking straight down
  auto* ground = MakeMesh("Ground", PrimitiveMesh::Plane, {0, 0, 0}, Color::white());
  ground->transform()->SetLocalScale({40, 1, 40});
  // The lit ground stays below full white: drivers differ in whether a blend sees an over-bright
  // colour clamped, which would decide how dark the shadow over it looks.
  auto* sun = CreateObject("Sun")->AddComponent<Light>();
  // The light falls straight onto the upward-facing ground, so colour and ambient add up: 0.4 +
  // 0.3 = 0.7, about 178 of 255 at intensity 1.
  sun->transform()->SetForward({0, -1, 0});
  sun->SetColor({0.4f, 0.4f, 0.4f, 1.0f});
  sun->SetAmbientColor({0.3f, 0.3f, 0.3f, 1.0f});
  MeshRenderer* ball = MakeMesh("Ball", PrimitiveMesh::Sphere, {0, 2, 0}, Color::white());
  // Kept small so that the ball itself does not hide the ground sampled from 0.5 m outwards.
  ball->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
  ball->SetCastShadow(true);
  ball->SetShadowRadius(2.0f);
  ball->SetShadowOpacity(0.8f);
  // The red channel of the ground at `metres` from the point below the ball, along +x.
  auto groundAt = [&](float metres) {
    // Reads the frame drawn last, so it must be called after DrawFrame.
    Vector3 screen = camera->WorldToScreenPoint({metres, 0, 0}, {float(kWidth), float(kHeight)});
    return int(Pixel(int(screen.x), int(screen.y)).r);
  };
  DrawFrame();
  // A pixel near the corner of the frame, far from the blob, serves as the reference for all the
  // comparisons below.
  const int unshaded = int(Pixel(10, 10).r);
  ASSERT_GT(unshaded, 100) << "the lit ground";
  EXPECT_LT(groundAt(0.5f), unshaded / 2) << "dark near the centre";
  EXPECT_LT(groundAt(0.5f), groundAt(1.0f));
  EXPECT_LT(groundAt(1.0f), groundAt(1.5f)) << "lighter towards the rim";
  EXPECT_LT(groundAt(1.5f), unshaded);
  for (float outside : {2.2f, 3.0f}) EXPECT_NEAR(groundAt(outside), unshaded, 3) << outside << " m";

  // The plane is still drawn here, so this shows that the shadow depends on the probe's answer and
  // not on a mesh lying below the ball.
  render->SetGroundProbe([](Vector3) { return std::optional<Vector3>(); });  // no ground
  DrawFrame();
  EXPECT_NEAR(groundAt(0.5f), unshaded, 3) << "no shadow without ground below";
}

TEST_F(RenderBridgeTest, ParticlesAreDrawn) {
  MakeCamera();
  auto* particles = CreateObject("Sparks")->AddComponent<ParticleSystem>();
  // With no speed, no shape and no emission rate, the one particle from Emit stays at the
  // emitter's origin, where the camera looks.
  particles->Main().startSpeed = 0.0f;
  particles->Main().startSize = 3.0f;
  particles->Main().startColor = Color::blue();
  particles->Shape().enabled = false;
  particles->Emission().rateOverTime = 0.0f;
  particles->Emit(1);
  DrawFrame();
  EXPECT_TRUE(Bluish(Centre())) << Centre();
}

TEST_F(RenderBridgeTest, UIDrawsOverTheSceneAndFollowsTheDrawableSize) {
  MakeCamera();
  MakeMesh("Box", PrimitiveMesh::Box, {0, 0, 0}, Color::red());
  MakeCentredImage({16, 16}, Color::green());
  DrawFrame();
  EXPECT_EQ(engine->GetSystem<UISystem>().ScreenSize(), Vector2(kWidth, kHeight));
  EXPECT_TRUE(Greenish(Centre())) << Centre();
  // The image reaches 8 pixels from the centre, so a point 15 pixels away is past its edge but
  // still on the box.
  EXPECT_TRUE(Reddish(Pixel(kWidth / 2 + 15, kHeight / 2))) << "the box beside the image";
}

TEST_F(RenderBridgeTest, UIAloneDrawsOnTheClearColour) {
  render->SetClearColor(Color::black());
  MakeCentredImage({40, 40}, Color::red());
  DrawFrame();
  EXPECT_TRUE(Reddish(Centre())) << Centre();
  EXPECT_TRUE(Near(Pixel(2, 2), Color32::From(Color::black())));
}
