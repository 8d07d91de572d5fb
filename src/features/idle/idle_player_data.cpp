/*
 * Keeps idle progress in the save library, with every access going to the same file. Levels are
 * read from and written to the library on each call, while the income time is held in memory
 * between LoadData and SaveData, so a change to it lasts only once SaveData runs.
 */
#include "features/idle/idle_player_data.h"

#include "platform/calendar/wall_clock.h"
#include "platform/storage/storage_system.h"

namespace {

platform::SaveLibrary& Library() {
  return platform::StorageSystem::Get().Library();
}

std::string LevelKey(const std::string& type) {
  return IdlePlayerData::SaveKeys::IdleLevelKeyPrefix + type;
}

}  // namespace

IdlePlayerData::IdlePlayerData() {
  LoadData();
}

int IdlePlayerData::GetIdleLevel(const std::string& type) const {
  return Library().Load(LevelKey(type), 0, SaveKeys::FILE_PATH);
}

void IdlePlayerData::IncreaseLevel(const std::string& type) {
  Library().Save(LevelKey(type), GetIdleLevel(type) + 1, SaveKeys::FILE_PATH);
}

void IdlePlayerData::LoadData() {
  lastReceivePassiveIncomeTime =
      Library().Load(SaveKeys::LastReceiveIncomeTimeKey, platform::WallClock::Current().Now(),
                     SaveKeys::FILE_PATH);
}

void IdlePlayerData::SaveData() const {
  Library().Save(SaveKeys::LastReceiveIncomeTimeKey, lastReceivePassiveIncomeTime,
                 SaveKeys::FILE_PATH);
}

// The income time in memory stays as it was, so a later SaveData writes it back.
void IdlePlayerData::DeleteData() {
  Library().DeleteFile(SaveKeys::FILE_PATH);
}
