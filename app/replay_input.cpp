#include "replay_input.h"

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_system.h"

using namespace platform;

ReplayInput::ReplayInput(Engine&) {}

void ReplayInput::SetEvents(std::vector<ReplayedPointerEvent> events) {
  events_ = std::move(events);
  next_ = 0;
}

void ReplayInput::OnFrameStart() {
  if (next_ >= events_.size()) return;
  UISystem& ui = Engine::Current().GetSystem<UISystem>();
  const Vector2 screen = ui.ScreenSize();
  const float sx = screen.x / float(UISystem::kDefaultScreenWidth);
  const float sy = screen.y / float(UISystem::kDefaultScreenHeight);
  // A microsecond of slack: frame times summed in floating point land just short of round
  // values (30 frames of 1/60 s end at 0.4999999...).
  const double now = Time::UnscaledTime() + 1e-6;
  while (next_ < events_.size() && events_[next_].time <= now) {
    const ReplayedPointerEvent& event = events_[next_++];
    Vector2 at{event.position.x * sx, event.position.y * sy};
    if (event.action == PointerAction::Down) {
      ui.InjectPointerDown(at);
    } else {
      ui.InjectPointerUp(at);
    }
  }
}
