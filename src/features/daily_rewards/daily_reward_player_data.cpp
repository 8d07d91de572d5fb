/*
 * Reads and writes the daily rewards progress, two keys in one save file, through the storage
 * library. Loading supplies defaults for a new player.
 */
#include "features/daily_rewards/daily_reward_player_data.h"

#include <chrono>

#include "platform/calendar/wall_clock.h"
#include "platform/storage/storage_system.h"

void DailyRewardPlayerData::LoadData() {
  auto& library = platform::StorageSystem::Get().Library();
  // A default of yesterday makes the first reward due at once; a default of now would count as
  // received today.
  const platform::DateTime dayAgo =
      platform::WallClock::Current().Now() - std::chrono::hours(24);
  lastReceiveDateTime =
      library.Load(SaveKeys::LAST_RECEIVE_DATE_TIME_KEY, dayAgo, SaveKeys::FILE_PATH);
  nextToReceiveIndex = library.Load(SaveKeys::NEXT_TO_RECEIVE_INDEX_KEY, 0, SaveKeys::FILE_PATH);
  // A negative index would pass the manager's IsFinished, which tests only the upper end, and then
  // read before the list's start.
  if (nextToReceiveIndex < 0) nextToReceiveIndex = 0;
}

void DailyRewardPlayerData::SaveData() const {
  auto& library = platform::StorageSystem::Get().Library();
  library.Set(SaveKeys::LAST_RECEIVE_DATE_TIME_KEY, lastReceiveDateTime, SaveKeys::FILE_PATH);
  library.Save(SaveKeys::NEXT_TO_RECEIVE_INDEX_KEY, nextToReceiveIndex, SaveKeys::FILE_PATH);
}

void DailyRewardPlayerData::DeleteData() {
  platform::StorageSystem::Get().Library().DeleteFile(SaveKeys::FILE_PATH);
}
