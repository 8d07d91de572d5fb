#include "platform/calendar/wall_clock.h"

#include <chrono>
#include <cmath>

#include "platform/engine/engine.h"

namespace platform {

DateTime WallClock::Now() const {
  if (!fixedAt_) return DateTime::FromLocalTime(std::chrono::system_clock::now());
  double elapsed = engine_.GetClock().Now() - fixedAtClockSeconds_;
  return *fixedAt_ + DateTime::Ticks(std::llround(elapsed * 1e7));
}

void WallClock::SetNow(DateTime moment) {
  fixedAt_ = moment;
  fixedAtClockSeconds_ = engine_.GetClock().Now();
}

WallClock& WallClock::Current() { return Engine::Current().GetSystem<WallClock>(); }

}  // namespace platform
