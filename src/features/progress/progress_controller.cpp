/*
 * Works with two numbers: the stored progress, and lastProgressValue, up to which the steps count
 * as paid. RefreshProgress draws the old state and starts the move to the new share; its callback,
 * OnProgressApplied, pays the steps between the two numbers, lets them meet and saves.
 */
#include "features/progress/progress_controller.h"

#include <algorithm>

bool ProgressController::IsProgressCompleted() const {
  const int steps = StepsCount();
  const int progress = CurrentProgress();
  // With 5 steps the progress is complete from 5 on, or with fake progress at exactly 4.
  return shouldUseFakeProgress ? progress == steps - 1 : progress >= steps;
}

void ProgressController::Create() {
  if (IsProgressCompleted() && shouldResetProgressAfterComplete) SetCurrentProgress(0);
  // Steps reached earlier count as paid from here on, so a later refresh does not pay them again.
  lastProgressValue = CurrentProgress();
  RefreshProgressElements(lastProgressValue);
}

void ProgressController::RefreshProgressElements(int currentProgress) {
  ApplyProgress(lastProgressValue);
  const int steps = StepsCount();
  for (int i = 0; i < steps; ++i) {
    ProgressRewardElementBase* element = progressRewardElementBases[i].Get();
    if (!element) continue;
    if (i < currentProgress || (shouldUseFakeProgress && currentProgress == steps - 1)) {
      element->SetCompleted();
    } else {
      element->UnComplete();
    }
  }
}

void ProgressController::RefreshProgress() {
  const int progress = CurrentProgress();
  RefreshProgressElements(lastProgressValue);
  const int steps = StepsCount();
  // Outside the range the look stays at lastProgressValue and nothing is paid; zero steps would
  // divide by zero below.
  if (progress < 0 || progress > steps || steps == 0) return;
  platform::Ref<ProgressController> self(this);
  ApplyNextValue(float(progress) / float(steps), [self] {
    if (ProgressController* controller = self.Get()) controller->OnProgressApplied();
  });
}

void ProgressController::OnProgressApplied() {
  const int progress = CurrentProgress();
  const int steps = StepsCount();
  // With lastProgressValue 2 and a stored 4, the steps at indexes 2 and 3 are paid; a lower stored
  // progress pays none.
  for (int i = std::max(0, lastProgressValue); i < progress && i < steps; ++i) {
    if (ProgressRewardElementBase* element = progressRewardElementBases[i].Get()) element->Complete(true);
  }
  lastProgressValue = progress;
  SaveProgress();
  if (shouldUseFakeProgress && steps > 0 && progress == steps - 1) {
    // Here progress is the index of the last step, which gets its completed look without paying.
    if (ProgressRewardElementBase* element = progressRewardElementBases[progress].Get()) {
      element->SetCompleted();
    }
  }
  if (IsProgressCompleted()) {
    OnProgressReached.Invoke();
    if (shouldResetProgressAfterComplete) ResetProgress();
  }
}

void ProgressController::ResetProgress() {
  // Both numbers return to 0 together, so the steps can be paid again.
  lastProgressValue = 0;
  SetCurrentProgress(0);
  SaveProgress();
  if (shouldRefreshProgressAfterComplete) RefreshProgress();
}

void ProgressController::ForceResetProgress() {
  ResetProgress();
  RefreshProgressElements(lastProgressValue);
}

void ProgressController::ApplyNextValue(float, std::function<void()> applyCallback) {
  applyCallback();
}

void ProgressController::ApplyProgress(float) {}
