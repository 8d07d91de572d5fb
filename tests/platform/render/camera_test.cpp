/*
 * Checks how a camera maps between world points, screen pixels and rays, and how the main camera
 * is chosen. The mapping tests run once per projection and compare the conversions with each
 * other, so a round trip or a matrix product has to land on the same pixel. The remaining tests
 * create their own Engine first and then cover selection by depth, the overloads that take the
 * size from the UI, and the handling of unusable settings.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_system.h"

using namespace platform;

namespace {

constexpr Vector2 kScreen{800.0f, 600.0f};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Runs each TEST_P twice, with the parameter true for orthographic and false for perspective. The
// Engine is a member, so it exists before the constructor body creates the camera object.
class CameraTest : public ::testing::TestWithParam<bool> {
 protected:
  CameraTest() {
    camera = CreateObject("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(GetParam());
  }
  Engine engine;
  Camera* camera;
};

std::string ProjectionName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Orthographic" : "Perspective";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Bool(), ProjectionName);

TEST_P(CameraTest, PointAheadLandsAtTheCentreAndTheCentreRayLooksAhead) {
  camera->transform()->SetPosition({2, 1, -5});
  camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
  Vector3 ahead = camera->transform()->Position() + camera->transform()->Forward() * 7.0f;

  Vector3 screen = camera->WorldToScreenPoint(ahead, kScreen);
  // The z of a screen point is the depth in world units: a point 7 ahead gives 7, in the middle of
  // the 800 x 600 screen.
  ExpectNear(screen, {400, 300, 7});

  Ray ray = camera->ScreenPointToRay({400, 300}, kScreen);
  ExpectNear(ray.direction, camera->transform()->Forward());
  // The ray starts on the near clip plane, not at the camera's position.
  ExpectNear(ray.origin, camera->transform()->Position() +
                             camera->transform()->Forward() * camera->NearClipPlane());
}

TEST_P(CameraTest, ScreenToRayToPointRoundTrips) {
  camera->transform()->SetPosition({1, 3, -8});
  camera->transform()->SetRotation(Quaternion::Euler(20, -15, 5));
  const Vector2 pixels[] = {{0, 0}, {800, 600}, {123, 456}, {700, 40}, {400, 300}};
  for (Vector2 pixel : pixels) {
    Ray ray = camera->ScreenPointToRay(pixel, kScreen);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    // One pixel stands for a whole line of points, so any distance along its ray has to project
    // back to it.
    for (float distance : {1.0f, 10.0f, 200.0f}) {
      Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(distance), kScreen);
      EXPECT_NEAR(back.x, pixel.x, 0.05f) << "pixel " << pixel.x << "," << pixel.y;
      EXPECT_NEAR(back.y, pixel.y, 0.05f) << "pixel " << pixel.x << "," << pixel.y;
      EXPECT_GT(back.z, 0.0f);
    }
  }
}

TEST_P(CameraTest, ProjectionMatrixAgreesWithWorldToScreenPoint) {
  camera->transform()->SetPosition({0, 2, -6});
  camera->transform()->LookAt({1, 0, 3});
  Matrix4x4 viewProjection = camera->ProjectionMatrix(kScreen.x / kScreen.y) * camera->ViewMatrix();
  for (Vector3 world : {Vector3{1, 0, 3}, Vector3{-2, 1, 4}, Vector3{3, -1, 10}}) {
    Vector3 ndc = viewProjection.MultiplyPoint(world);
    Vector3 screen = camera->WorldToScreenPoint(world, kScreen);
    // Normalised coordinates from -1 to 1 map to 0 to the screen size: x = 0.5 becomes 1.5 * 0.5 *
    // 800 = 600. Neither axis is flipped, so screen y grows upward.
    EXPECT_NEAR(screen.x, (ndc.x + 1) * 0.5f * kScreen.x, 0.05f);
    EXPECT_NEAR(screen.y, (ndc.y + 1) * 0.5f * kScreen.y, 0.05f);
  }
}

TEST_P(CameraTest, PointBehindHasNegativeDepth) {
  Vector3 screen = camera->WorldToScreenPoint({0, 0, -3}, kScreen);
  EXPECT_NEAR(screen.z, -3.0f, 1e-4f);
  // This point lies in the camera's own plane at depth 0, where a perspective divide would divide
  // by zero; only a finite result is required.
  Vector3 inPlane = camera->WorldToScreenPoint({1, 0, 0}, kScreen);
  EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST(CameraMain, HighestDepthAmongEnabledCamerasWithTiesToTheFirstEnabled) {
  Engine engine;
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* a = CreateObject("A")->AddComponent<Camera>();
  auto* b = CreateObject("B")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), a) << "equal depth: the first enabled";
  b->SetDepth(2);
  EXPECT_EQ(Camera::Main(), b);
  // An inactive object takes its camera out of the choice, so the lower depth of a wins again.
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), a);
  auto* c = Instantiate(*a->gameObject())->GetComponent<Camera>();
  a->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), c) << "a copy of a camera is listed on its own";
  Destroy(c->gameObject());
  // The destroyed object is given a frame to go away. With a disabled and b inactive, no camera is
  // left.
  engine.StepFrames(1);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraMain, ScreenOverloadsUseTheUIScreen) {
  Engine engine;
  auto* camera = CreateObject("Camera")->AddComponent<Camera>();
  EXPECT_EQ(Camera::ScreenSize(),
            Vector2(UISystem::kDefaultScreenWidth, UISystem::kDefaultScreenHeight));
  engine.GetSystem<UISystem>().SetScreenSize(640, 480);
  // No size is passed, so the centre has to follow the UI screen just set: 640 / 2 and 480 / 2.
  Vector3 centre = camera->WorldToScreenPoint({0, 0, 5});
  EXPECT_NEAR(centre.x, 320.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 240.0f, 1e-3f);
}

TEST(CameraSettings, BadValuesAreRefusedOrKeptUsable) {
  Engine engine;
  auto* camera = CreateObject("Camera")->AddComponent<Camera>();
  LogCapture log;
  // A near plane at 0 and a far plane nearer than the near one are both refused: each logs a
  // warning and leaves the planes as they were.
  camera->SetClipPlanes(0.0f, 10.0f);
  camera->SetClipPlanes(5.0f, 1.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.ContainsWarning("clip planes"));
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1000.0f);
  camera->SetFieldOfView(500.0f);
  // The angle is clamped below 180 degrees, where the tangent of half the angle has no finite
  // value.
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 179.0f);
  Matrix4x4 projection = camera->ProjectionMatrix(0.0f);  // a collapsed screen
  for (float v : projection.m) EXPECT_TRUE(std::isfinite(v));
}
