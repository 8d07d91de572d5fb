#include "game/statistics_manager.h"

#include <limits>
#include <string>

#include "platform/log/log.h"
#include "platform/storage/storage_system.h"

namespace {

int Next(int count) {
  return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace

int StatisticsManager::SavedCount() const {
  return platform::StorageSystem::Get().Library().Load(CompletedLevelsCountKey, 0);
}

int StatisticsManager::CompletedLevelsCount() const {
  return runCount_ ? *runCount_ : SavedCount();
}

int StatisticsManager::CurrentLevelNumber() const {
  return Next(CompletedLevelsCount());
}

void StatisticsManager::SetCompletedLevelsCount(int value) {
  const int saved = SavedCount();
  if (runCount_) {
    runCount_ = value;
    if (value <= saved) return;  // the run started below the saved progress
  } else if (value < saved) {
    platform::Log::Warning("the completed-level counter stays at " + std::to_string(saved) +
                           ": it is not lowered to " + std::to_string(value));
    return;
  }
  platform::StorageSystem::Get().Library().Save(CompletedLevelsCountKey, value);
}

void StatisticsManager::CountCompletedLevel() {
  SetCompletedLevelsCount(Next(CompletedLevelsCount()));
}

void StatisticsManager::PlayAsIfCompleted(std::optional<int> count) {
  runCount_ = count;
}
