#pragma once

#include <string>

#include "platform/storage/date_time.h"

// The idle cards' saved progress in "IdleData.es3": each kind's level, read and written on
// demand, and the time income was last received, loaded and saved explicitly.
class IdlePlayerData {
 public:
  struct SaveKeys {
    static constexpr const char* FILE_PATH = "IdleData.es3";
    static constexpr const char* IdleLevelKeyPrefix = "idle_level_";
    static constexpr const char* LastReceiveIncomeTimeKey = "last_receive_income_time";
  };

  // Loads.
  IdlePlayerData();

  platform::DateTime lastReceivePassiveIncomeTime;

  int GetIdleLevel(const std::string& type) const;
  // Adds one to the saved level of `type` at once.
  void IncreaseLevel(const std::string& type);
  // Reads the time; absent, it is now.
  void LoadData();
  void SaveData() const;
  void DeleteData();
};
