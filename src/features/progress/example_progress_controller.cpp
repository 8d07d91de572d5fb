/*
 * Reads and writes the progress as an int in the preferences store, with 0 as the default; setting
 * it does not call Save, SaveProgress does.
 */
#include "features/progress/example_progress_controller.h"

#include "platform/storage/storage_system.h"

int ExampleProgressController::CurrentProgress() const {
  return platform::StorageSystem::Get().Preferences().GetInt(ProgressKey, 0);
}

void ExampleProgressController::SetCurrentProgress(int value) {
  platform::StorageSystem::Get().Preferences().SetInt(ProgressKey, value);
}

void ExampleProgressController::SaveProgress() {
  platform::StorageSystem::Get().Preferences().Save();
}
