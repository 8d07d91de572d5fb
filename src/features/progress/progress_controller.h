#pragma once

#include <functional>
#include <vector>

#include "features/progress/progress_reward_element.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

// A row of steps and the progress (steps done) its owner stores. A refresh animates towards the
// stored progress and, once there, completes and pays every step newly reached, in order; when
// all are done it reports it and may start over. With fake progress the last step needs no
// step of its own: it shows complete as soon as all the others are.
class ProgressController : public platform::Component {
 public:
  platform::Event<> OnProgressReached;

  // Once, after the owner's screen was made: a finished progress may start over, and the steps
  // show the stored progress without paying.
  void Create();
  // After the owner changed the stored progress.
  void RefreshProgress();
  void ResetProgress();
  // Reset, and the steps shown as the reset left them.
  void ForceResetProgress();
  void RefreshProgressElements(int currentProgress);
  void ApplyProgress(int value) { ApplyProgress(float(value)); }
  bool IsProgressCompleted() const;

  virtual int CurrentProgress() const = 0;
  virtual void SetCurrentProgress(int value) = 0;
  // Brings the look to `nextProgressValue` (0..1), then calls back; at once here.
  virtual void ApplyNextValue(float nextProgressValue, std::function<void()> applyCallback);
  // Shows `value` steps at once; nothing here.
  virtual void ApplyProgress(float value);
  // Makes the stored progress outlive a crash; called once the steps reached are paid (so a
  // crash during a fill neither pays nor loses a step) and after a reset. Nothing here.
  virtual void SaveProgress() {}

  int StepsCount() const { return int(progressRewardElementBases.size()); }
  int LastProgressValue() const { return lastProgressValue; }
  const std::vector<platform::Ref<ProgressRewardElementBase>>& Elements() const {
    return progressRewardElementBases;
  }
  // The steps, for an owner that makes them from data.
  void SetElements(std::vector<platform::Ref<ProgressRewardElementBase>> elements) {
    progressRewardElementBases = std::move(elements);
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("progressRewardElementBases", &ProgressController::progressRewardElementBases)
        .Field("shouldResetProgressAfterComplete", &ProgressController::shouldResetProgressAfterComplete)
        .Field("shouldRefreshProgressAfterComplete",
               &ProgressController::shouldRefreshProgressAfterComplete)
        .Field("shouldUseFakeProgress", &ProgressController::shouldUseFakeProgress)
        .Field("lastProgressValue", &ProgressController::lastProgressValue);
  }

 protected:
  std::vector<platform::Ref<ProgressRewardElementBase>> progressRewardElementBases;
  bool shouldResetProgressAfterComplete = false;
  bool shouldRefreshProgressAfterComplete = false;
  bool shouldUseFakeProgress = false;
  int lastProgressValue = 0;

 private:
  void OnProgressApplied();
};
