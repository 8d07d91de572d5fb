#include "platform/screen/screen_system.h"

#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/math/mathf.h"

namespace platform {

namespace {

std::string Describe(Rect r) {
  return "(x " + std::to_string(r.x) + ", y " + std::to_string(r.y) + ", w " +
         std::to_string(r.width) + ", h " + std::to_string(r.height) + ")";
}

}  // namespace

bool ScreenSystem::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Screen size must be positive, got " + std::to_string(width) + " x " +
                 std::to_string(height) + "; keeping " + std::to_string(int(size_.x)) + " x " +
                 std::to_string(int(size_.y)));
    return false;
  }
  size_ = {float(width), float(height)};
  return true;
}

Rect ScreenSystem::SafeArea() const {
  Rect screen{0.0f, 0.0f, size_.x, size_.y};
  if (!safeAreaSet_) return screen;
  float x0 = Mathf::Clamp(safeArea_.x, 0.0f, screen.width);
  float y0 = Mathf::Clamp(safeArea_.y, 0.0f, screen.height);
  float x1 = Mathf::Clamp(safeArea_.xMax(), x0, screen.width);
  float y1 = Mathf::Clamp(safeArea_.yMax(), y0, screen.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void ScreenSystem::SetSafeArea(Rect area) {
  if (!(area.width >= 0.0f) || !(area.height >= 0.0f) || !std::isfinite(area.x) ||
      !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) {
    Log::Warning("Safe area " + Describe(area) + " is not a rectangle; keeping the old one");
    return;
  }
  if (area.x < 0.0f || area.y < 0.0f || area.xMax() > size_.x || area.yMax() > size_.y) {
    Log::Warning("Safe area " + Describe(area) + " reaches outside the screen; clipped to it");
  }
  safeArea_ = area;
  safeAreaSet_ = true;
}

}  // namespace platform
