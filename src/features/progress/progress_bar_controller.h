#pragma once

#include "features/progress/progress_controller.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

// A progress shown as a bar: the image's fill amount is the share of steps done. A refresh
// waits fillDelay, then fills towards the new share over fillDuration and pays the steps when
// the fill arrives. A later refresh stops an earlier fill, whose steps the later one pays.
class ProgressBarController : public ProgressController {
 public:
  void ApplyNextValue(float nextProgressValue, std::function<void()> applyCallback) override;
  void ApplyProgress(float value) override;

  void OnDestroy() override { StopAll(); }

  template <class F>
  static void Reflect(F& f) {
    ProgressController::Reflect(f);
    f.Field("resultProgress", &ProgressBarController::resultProgress)
        .Field("fillDelay", &ProgressBarController::fillDelay)
        .Field("fillDuration", &ProgressBarController::fillDuration);
  }

 private:
  // Cancels the pending delay and kills the fill without completing it.
  void StopAll();

  platform::Ref<platform::Image> resultProgress;
  float fillDelay = 0.2f;
  float fillDuration = 0.5f;
  platform::Tween currentTween;
  platform::Tween currentDelayCall;
};
