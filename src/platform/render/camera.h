#pragma once

#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/ray.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/enabled_list.h"

namespace platform {

// A view of the scene from its object: the camera sits at the object's world position and
// looks along its forward axis (+z), +x to the right of the screen, +y up.
//
// The main camera is the enabled camera (on an active object) with the highest depth; the first
// one enabled wins a tie. It is what the render system draws through and what gameplay casts
// screen rays from.
//
// Screen points are pixels with the origin at the bottom-left corner, as pointer events are;
// viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right. The overloads
// without a screen size use the UI system's screen (the window's drawable, or the 1080 x 1920
// headless screen).
class Camera final : public Component {
 public:
  ~Camera() override;

  // The main camera, or nullptr when no camera is enabled.
  static Camera* Main();
  // Every enabled camera, in no particular order.
  static const std::vector<Camera*>& AllCameras();
  // Size of the screen in pixels that the overloads without a size use.
  static Vector2 ScreenSize();

  // Full vertical field of view in degrees (perspective only), kept within [1, 179].
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return nearClipPlane_; }
  float FarClipPlane() const { return farClipPlane_; }
  // Near must be positive and far beyond it; other values are refused with a warning.
  void SetClipPlanes(float nearPlane, float farPlane);
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the height of the orthographic view in world units.
  float OrthographicSize() const { return orthographicSize_; }
  // What the frame is cleared to before the scene is drawn.
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  // World to view space (the inverse of the object's unscaled world pose).
  Matrix4x4 ViewMatrix() const;
  // View to clip space for a screen of width / height `aspect`.
  Matrix4x4 ProjectionMatrix(float aspect) const;

  // The screen pixel a world point appears at; z is its distance in front of the camera along
  // the view axis (negative behind the camera, where x and y are mirrored as projections do).
  Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
  Vector3 WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenPoint(world, ScreenSize());
  }
  // The ray from the near plane through a screen pixel (a unit direction).
  Ray ScreenPointToRay(Vector2 pixel, Vector2 screenSize) const;
  Ray ScreenPointToRay(Vector2 pixel) const { return ScreenPointToRay(pixel, ScreenSize()); }
  // The ray through a viewport point on a screen of width / height `aspect`.
  Ray ViewportPointToRay(Vector2 viewport, float aspect) const;
  Ray ViewportPointToRay(Vector2 viewport) const;

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::nearClipPlane_)
        .Field("farClipPlane", &Camera::farClipPlane_)
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("depth", &Camera::depth_);
  }

 private:
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
  float depth_ = 0.0f;
  EnabledSlot slot_;  // its enabling order breaks ties of the main camera
};

}  // namespace platform
