#include "replay_input.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_system.h"

using namespace platform;

namespace {

constexpr float kReferenceWidth = float(UISystem::kDefaultScreenWidth);
constexpr float kReferenceHeight = float(UISystem::kDefaultScreenHeight);

}  // namespace

ReplayInput::ReplayInput(Engine&) {}

void ReplayInput::SetEvents(std::vector<ReplayedPointerEvent> events) {
  events_ = std::move(events);
  next_ = 0;
}

Vector2 ReplayInput::MapReferencePoint(Vector2 point, Vector2 screenSize, float scale) {
  const float x = screenSize.x * 0.5f + (point.x - kReferenceWidth * 0.5f) * scale;
  float y = screenSize.y * 0.5f + (point.y - kReferenceHeight * 0.5f) * scale;
  if (point.y < kReferenceHeight / 3.0f) {
    y = point.y * scale;
  } else if (point.y > kReferenceHeight * 2.0f / 3.0f) {
    y = screenSize.y - (kReferenceHeight - point.y) * scale;
  }
  return {x, y};
}

float ReplayInput::UiScale(Vector2 screenSize) {
  for (Canvas* canvas : Engine::Current().GetSystem<UISystem>().RootCanvasesInDrawOrder()) {
    if (auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>()) {
      return scaler->ScaleFactorFor(screenSize);
    }
  }
  return std::min(screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight);
}

void ReplayInput::OnFrameStart() {
  if (next_ >= events_.size()) return;
  UISystem& ui = Engine::Current().GetSystem<UISystem>();
  const Vector2 screen = ui.ScreenSize();
  // A microsecond of slack: frame times summed in floating point land just short of round
  // values (30 frames of 1/60 s end at 0.4999999...).
  const double now = Time::UnscaledTime() + 1e-6;
  while (next_ < events_.size() && events_[next_].time <= now) {
    const ReplayedPointerEvent& event = events_[next_++];
    const Vector2 at = MapReferencePoint(event.position, screen, UiScale(screen));
    if (event.action == PointerAction::Down) {
      ui.InjectPointerDown(at);
    } else {
      ui.InjectPointerUp(at);
    }
  }
}
