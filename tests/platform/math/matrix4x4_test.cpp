#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

}  // namespace

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  Quaternion yaw = Quaternion::Euler(0, 90, 0);  // forward turns to the right
  Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, yaw, {2, 3, 4});
  ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {14, 0, 0});
  ExpectNear(m.MultiplyPoint3x4({0, 1, 0}), {10, 3, 0});
  ExpectNear(m.MultiplyVector({0, 0, 1}), {4, 0, 0});
  EXPECT_TRUE(m.ApproximatelyEquals(Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Rotate(yaw) *
                                    Matrix4x4::Scale({2, 3, 4})));
  // The rotation part agrees with the quaternion on any direction.
  Quaternion q = Quaternion::Euler(20, 130, -40);
  Vector3 v{0.3f, -1.2f, 2.0f};
  ExpectNear(Matrix4x4::Rotate(q).MultiplyVector(v), q * v);
  ExpectNear(m.GetPosition(), {10, 0, 0});
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero) {
  Matrix4x4 m = Matrix4x4::TRS({1, -2, 5}, Quaternion::Euler(30, 45, 60), {0.5f, 2, 3});
  EXPECT_TRUE((m * m.Inverse()).ApproximatelyEquals(Matrix4x4::identity()));
  EXPECT_TRUE((m.Inverse() * m).ApproximatelyEquals(Matrix4x4::identity()));
  Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 100);
  EXPECT_TRUE((p * p.Inverse()).ApproximatelyEquals(Matrix4x4::identity(), 1e-4f));
  EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f, 1e-5f);

  Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  EXPECT_EQ(flat.Determinant(), 0.0f);
  EXPECT_TRUE(flat.Inverse().ApproximatelyEquals(Matrix4x4::zero(), 0.0f));
}

TEST(Matrix4x4, ViewPutsWhatTheCameraFacesAtPositiveDepth) {
  // A camera at (0, 2, -10) turned to face +x: the world's +x lies ahead, +z to its left.
  Vector3 eye{0, 2, -10};
  Matrix4x4 view = Matrix4x4::View(eye, Quaternion::Euler(0, 90, 0));
  ExpectNear(view.MultiplyPoint3x4(eye + Vector3{5, 0, 0}), {0, 0, 5});
  ExpectNear(view.MultiplyPoint3x4(eye + Vector3{0, 0, 1}), {-1, 0, 0});
  ExpectNear(view.MultiplyPoint3x4(eye + Vector3{0, 1, 0}), {0, 1, 0});
  // LookAt matches the same camera.
  Matrix4x4 look = Matrix4x4::LookAt(eye, eye + Vector3{3, 0, 0});
  EXPECT_TRUE(look.ApproximatelyEquals(view));
  EXPECT_TRUE(view.Inverse().ApproximatelyEquals(
      Matrix4x4::TRS(eye, Quaternion::Euler(0, 90, 0), Vector3::one())));
}

TEST(Matrix4x4, PerspectiveMapsTheViewIntoClipSpace) {
  Matrix4x4 proj = Matrix4x4::Perspective(90, 2.0f, 1.0f, 11.0f);
  Matrix4x4 viewProj = proj * Matrix4x4::LookAt({0, 1, -5}, {0, 1, 0});
  // Straight ahead lands in the middle of the screen; near and far planes at depth -1 and 1.
  ExpectNear(viewProj.MultiplyPoint({0, 1, 0}), {0, 0, proj.MultiplyPoint({0, 0, 5}).z});
  ExpectNear(proj.MultiplyPoint({0, 0, 1}), {0, 0, -1});
  ExpectNear(proj.MultiplyPoint({0, 0, 11}), {0, 0, 1});
  // World +x is to the right and +y up on screen; at fov 90 and aspect 2 the frustum edge is
  // at x = 2 z and y = z.
  ExpectNear(proj.MultiplyPoint({4, 0, 2}), {1, 0, proj.MultiplyPoint({0, 0, 2}).z});
  ExpectNear(proj.MultiplyPoint({0, -3, 3}), {0, -1, proj.MultiplyPoint({0, 0, 3}).z});
  EXPECT_GT(viewProj.MultiplyPoint({1, 1, 0}).x, 0.0f);
  EXPECT_GT(viewProj.MultiplyPoint({0, 2, 0}).y, 0.0f);
}

TEST(Matrix4x4, OrthographicMapsItsBoxOntoClipSpace) {
  Matrix4x4 o = Matrix4x4::Orthographic(0, 320, 0, 240, -1, 1);
  ExpectNear(o.MultiplyPoint({0, 0, -1}), {-1, -1, -1});
  ExpectNear(o.MultiplyPoint({320, 240, 1}), {1, 1, 1});
  ExpectNear(o.MultiplyPoint({160, 120, 0}), {0, 0, 0});
}
