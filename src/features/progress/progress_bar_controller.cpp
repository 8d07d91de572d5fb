/*
 * Moves the bar in two chained tweens, a delay and then a fill, and calls back when the fill
 * completes. Each new request first kills both handles, so at most one chain is pending. A killed
 * chain does not call back; the steps it would have paid are left to the next request.
 */
#include "features/progress/progress_bar_controller.h"

#include "platform/engine/engine.h"
#include "platform/tween/tween_system.h"

void ProgressBarController::ApplyProgress(float value) {
  const int steps = StepsCount();
  // A value of 2 with 5 steps fills 0.4 of the bar; the steps test also prevents a division by
  // zero.
  if (resultProgress && steps > 0) resultProgress->SetFillAmount(value / float(steps));
}

void ProgressBarController::ApplyNextValue(float nextProgressValue,
                                           std::function<void()> applyCallback) {
  StopAll();
  auto& tweens = platform::Engine::Current().GetSystem<platform::TweenSystem>();
  currentDelayCall =
      tweens
          .DelayedCall(fillDelay,
                       [this, nextProgressValue, applyCallback = std::move(applyCallback)] {
                         // Cleared first, because without a bar the callback runs right here and
                         // may store a new delay call, which clearing afterwards would lose.
                         currentDelayCall = {};
                         platform::Image* bar = resultProgress.Get();
                         if (!bar) {
                           // With no image there is nothing to animate, but the steps must still
                           // be paid.
                           applyCallback();
                           return;
                         }
                         currentTween =
                             platform::Engine::Current()
                                 .GetSystem<platform::TweenSystem>()
                                 .To([bar] { return bar->FillAmount(); },
                                     [bar](float amount) { bar->SetFillAmount(amount); },
                                     nextProgressValue, fillDuration)
                                 .SetUnscaledTime()
                                 .SetTarget(bar)
                                 .OnComplete([this, applyCallback] {
                                   // Cleared before the callback, which may reset and refresh the
                                   // progress; the StopAll of that refresh then does not touch the
                                   // tween that is just completing.
                                   currentTween = {};
                                   applyCallback();
                                 });
                       })
          .SetUnscaledTime()
          .SetTarget(this);
}

void ProgressBarController::StopAll() {
  currentDelayCall.Kill();
  currentDelayCall = {};
  currentTween.Kill();
  currentTween = {};
}
