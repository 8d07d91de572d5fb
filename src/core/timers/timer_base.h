#pragma once

#include "core/timers/i_custom_update.h"
#include "core/timers/i_timer.h"

namespace CustomUpdate {

// A countdown fed by CustomUpdater. Start and Stop reset the count; Timer and UnscaledTimer add
// registering with the updater (game time or real time). Pause, Resume, Reset and
// SwitchRunningState only change whether ticks count. Registry changes take effect at the end of
// the frame, and Start on a running timer registers it again (it then ticks twice per frame
// until stopped twice).
class TimerBase : public ITimer, public ::ICustomUpdate {
 public:
  explicit TimerBase(float time) : endValue(time) {}

  bool IsRunning() const { return isRunning; }

  void Pause() override { isRunning = false; }
  void Resume() override { isRunning = true; }
  void CustomUpdate(float deltaTime) override {
    if (isRunning) Tick(deltaTime);
  }
  void Start() override;
  void Stop() override;

  // Ticks by the whole length, which always completes the timer.
  void Complete() { Tick(endValue); }
  // Adds `delta`, raises OnTick, and completes when the count reaches the length: Stop(), then
  // OnComplete with its handlers taken off first, so they run once. A handler may subscribe
  // anew and restart the timer, or destroy it.
  void Tick(float delta);
  void Reset(bool shouldRun);

 protected:
  bool isRunning = false;
  float endValue;
  float currentValue = 0.0f;
};

}  // namespace CustomUpdate
