#pragma once

#include "features/progress/progress_bar_controller.h"

// The example progress bar: its progress is an int in the preferences store, read and written
// on every access, and written to disk once its steps are paid.
class ExampleProgressController : public ProgressBarController {
 public:
  static constexpr const char* ProgressKey = "example_progress_controller";

  int CurrentProgress() const override;
  void SetCurrentProgress(int value) override;
  void SaveProgress() override;

  template <class F>
  static void Reflect(F& f) {
    ProgressBarController::Reflect(f);
  }
};
