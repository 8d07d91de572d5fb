/*
 * Converts between world space, screen pixels and rays, builds the view and projection matrices,
 * and picks the main camera among the enabled ones. Projection, point and ray methods share
 * LensOf, which replaces unusable stored values, so they agree on the same lens. OnEnable puts the
 * camera in its scene's list through slot_; OnDisable and the destructor take it out.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"
#include "platform/screen/screen_system.h"

namespace platform {

namespace {

// Values loaded from data skip the setters: keep the projection defined whatever they are.
struct Lens {
  float tanHalfFov;
  float nearPlane;
  float farPlane;
  float orthographicSize;
};

float AspectOf(Vector2 screenSize) {
  // An empty screen counts as square, which avoids a division by zero.
  return screenSize.x > 0.0f && screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

Lens LensOf(float fov, float nearPlane, float farPlane, float orthographicSize) {
  Lens lens;
  // The clamp keeps the half angle below 90 degrees, where the tangent has no finite value.
  float f = std::isfinite(fov) ? Mathf::Clamp(fov, 1.0f, 179.0f) : 60.0f;
  lens.tanHalfFov = std::tan(f * 0.5f * Mathf::Deg2Rad);
  lens.nearPlane = nearPlane > 0.0f && std::isfinite(nearPlane) ? nearPlane : 0.01f;
  // Must follow the near plane, which it is compared with: near 5 and far 2 give a far plane of
  // 1005.
  lens.farPlane =
      farPlane > lens.nearPlane && std::isfinite(farPlane) ? farPlane : lens.nearPlane + 1000.0f;
  lens.orthographicSize =
      orthographicSize > 0.0f && std::isfinite(orthographicSize) ? orthographicSize : 1.0f;
  return lens;
}

}  // namespace

Camera::~Camera() {
  // Leaves the list here too, so it cannot keep a pointer to a destroyed camera.
  slot_.Leave();
}

const std::vector<Camera*>& Camera::AllCameras() {
  return EnabledInScene<Camera>();
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* c : AllCameras()) {
    // The greatest depth wins, and on a tie the lowest slot order, so the position in the list
    // does not matter. The result is null when no camera is enabled.
    if (!best || c->depth_ > best->depth_ ||
        (c->depth_ == best->depth_ && c->slot_.order < best->slot_.order)) {
      best = c;
    }
  }
  return best;
}

Vector2 Camera::ScreenSize() {
  if (Engine::Exists()) {
    if (ScreenSystem* screen = Engine::Current().FindSystem<ScreenSystem>()) return screen->Size();
  }
  return {float(ScreenSystem::kDefaultWidth), float(ScreenSystem::kDefaultHeight)};
}

void Camera::SetFieldOfView(float degrees) {
  if (!std::isfinite(degrees)) {
    Log::Warning("Camera field of view must be a number; keeping " + std::to_string(fieldOfView_));
    return;
  }
  fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // The negated comparisons also reject NaN. A finite far plane above the near plane implies a
  // finite near plane, and both planes change together or not at all.
  if (!(nearPlane > 0.0f) || !(farPlane > nearPlane) || !std::isfinite(farPlane)) {
    Log::Warning("Camera clip planes need 0 < near < far, got " + std::to_string(nearPlane) +
                 " and " + std::to_string(farPlane) + "; keeping " +
                 std::to_string(nearClipPlane_) + " and " + std::to_string(farClipPlane_));
    return;
  }
  nearClipPlane_ = nearPlane;
  farClipPlane_ = farPlane;
}

Matrix4x4 Camera::ViewMatrix() const {
  return Matrix4x4::View(transform()->Position(), transform()->Rotation());
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
  Lens lens = LensOf(fieldOfView_, nearClipPlane_, farClipPlane_, orthographicSize_);
  if (orthographic_) {
    // The size is half the view height: size 5 at aspect 2 shows 20 by 10 units.
    float h = lens.orthographicSize;
    return Matrix4x4::Orthographic(-h * aspect, h * aspect, -h, h, lens.nearPlane, lens.farPlane);
  }
  // Turns the tangent back into degrees so that the corrected angle is used, not the raw field.
  float fov = 2.0f * std::atan(lens.tanHalfFov) * Mathf::Rad2Deg;
  return Matrix4x4::Perspective(fov, aspect, lens.nearPlane, lens.farPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
  Lens lens = LensOf(fieldOfView_, nearClipPlane_, farClipPlane_, orthographicSize_);
  Vector3 view = Quaternion::Inverse(transform()->Rotation()) * (world - transform()->Position());
  float aspect = AspectOf(screenSize);
  float ndcX, ndcY;
  if (orthographic_) {
    ndcX = view.x / (lens.orthographicSize * aspect);
    ndcY = view.y / lens.orthographicSize;
  } else {
    // A point in the camera's plane has no image; keep the result finite.
    float z = std::fabs(view.z) < 1e-6f ? (view.z < 0.0f ? -1e-6f : 1e-6f) : view.z;
    ndcX = view.x / (z * lens.tanHalfFov * aspect);
    ndcY = view.y / (z * lens.tanHalfFov);
  }
  // With a 90 degree field of view on a 200 by 100 screen, view point (2, 1, 2) gives 0.5 on both
  // axes and lands at (150, 75). The third value is the depth along the view axis; behind a
  // perspective camera it is negative and the image is mirrored, so callers should check it.
  return {(ndcX + 1.0f) * 0.5f * screenSize.x, (ndcY + 1.0f) * 0.5f * screenSize.y, view.z};
}

Ray Camera::ScreenPointToRay(Vector2 pixel, Vector2 screenSize) const {
  // A missing dimension falls back to the middle of the view.
  Vector2 viewport{screenSize.x > 0.0f ? pixel.x / screenSize.x : 0.5f,
                   screenSize.y > 0.0f ? pixel.y / screenSize.y : 0.5f};
  return ViewportPointToRay(viewport, AspectOf(screenSize));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  return ViewportPointToRay(viewport, AspectOf(ScreenSize()));
}

Ray Camera::ViewportPointToRay(Vector2 viewport, float aspect) const {
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
  Lens lens = LensOf(fieldOfView_, nearClipPlane_, farClipPlane_, orthographicSize_);
  float ndcX = viewport.x * 2.0f - 1.0f;
  float ndcY = viewport.y * 2.0f - 1.0f;
  Quaternion rotation = transform()->Rotation();
  Vector3 position = transform()->Position();
  Ray ray;
  if (orthographic_) {
    // Orthographic rays are parallel: the viewport point moves the origin, not the direction.
    Vector3 offset{ndcX * lens.orthographicSize * aspect, ndcY * lens.orthographicSize,
                   lens.nearPlane};
    ray.origin = position + rotation * offset;
    ray.direction = rotation * Vector3::forward();
  } else {
    // This point lies at depth 1, so scaling it by the near distance puts the origin on the near
    // plane. Normalizing comes after that, since a unit vector would fall short of the plane away
    // from the centre.
    Vector3 through{ndcX * lens.tanHalfFov * aspect, ndcY * lens.tanHalfFov, 1.0f};
    ray.origin = position + rotation * (through * lens.nearPlane);
    ray.direction = (rotation * through).Normalized();
  }
  return ray;
}

void Camera::OnEnable() {
  gameObject()->GetScene().Enabled<Camera>().Add(this, slot_);
}

void Camera::OnDisable() {
  slot_.Leave();
}

}  // namespace platform
