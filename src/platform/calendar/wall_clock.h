#pragma once

#include <optional>

#include "platform/engine/engine_system.h"
#include "platform/storage/date_time.h"

namespace platform {

class Engine;

// The local date and time of day, for everything that counts days or hours away (daily
// rewards, idle income, timers that run while the app is closed). It reads the system's local
// time unless a start moment was fixed with SetNow; from then on it reads that moment plus the
// real seconds the engine's clock has run since, so a run on the caller-driven clock (tests,
// headless runs) sees the same dates every time.
class WallClock final : public EngineSystem {
 public:
  explicit WallClock(Engine& engine) : engine_(engine) {}

  DateTime Now() const;
  void SetNow(DateTime moment);
  bool IsFixed() const { return fixedAt_.has_value(); }

  // The wall clock of the current engine.
  static WallClock& Current();

 private:
  Engine& engine_;
  std::optional<DateTime> fixedAt_;
  double fixedAtClockSeconds_ = 0.0;
};

}  // namespace platform
