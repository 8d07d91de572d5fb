#pragma once

#include <optional>

#include "core/singletons/singleton.h"

// The completed-level counter, kept only in the save library: every read loads it, every write
// saves it at once.
//
// A run can be played as if some number of levels were completed (--level N, a replay's level
// line): the run then counts from that number while the saved counter only ever rises, so an
// override never lowers saved progress. Counting saturates at the top of the int range.
class StatisticsManager : public Singleton<StatisticsManager> {
 public:
  static constexpr const char* CompletedLevelsCountKey = "completed_levels_count";

  int CompletedLevelsCount() const;
  // The number of the level being played, 1 for the first.
  int CurrentLevelNumber() const;
  // A lower value than the saved one is not written (with a warning naming both).
  void SetCompletedLevelsCount(int value);
  // One more level completed.
  void CountCompletedLevel();
  // Plays this run as if `count` levels were completed (none: as saved), leaving the saved
  // counter as it is.
  void PlayAsIfCompleted(std::optional<int> count);

 private:
  int SavedCount() const;

  std::optional<int> runCount_;
};
