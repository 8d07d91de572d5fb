#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"

namespace platform {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (!(referenceResolution_.x > 0.0f) || !(referenceResolution_.y > 0.0f)) {
    if (!warned_) {
      Log::Warning("CanvasScaler on " + gameObject()->Name() +
                   ": reference resolution must be positive; using scale 1");
      warned_ = true;
    }
    return 1.0f;
  }
  const float widthRatio = screenSize.x / referenceResolution_.x;
  const float heightRatio = screenSize.y / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
      return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  return std::exp2(Mathf::LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), match_));
}

}  // namespace platform
