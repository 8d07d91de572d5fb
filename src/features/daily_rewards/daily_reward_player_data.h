#pragma once

#include "platform/storage/date_time.h"

// The saved progress along the ladder: the next reward to pay and when the last one was paid.
class DailyRewardPlayerData {
 public:
  struct SaveKeys {
    static constexpr const char* FILE_PATH = "DailyRewardPlayerData.es3";
    static constexpr const char* LAST_RECEIVE_DATE_TIME_KEY = "LAST_RECEIVE_DATE_TIME";
    static constexpr const char* NEXT_TO_RECEIVE_INDEX_KEY = "NEXT_TO_RECEIVE_INDEX";
  };

  int nextToReceiveIndex = 0;
  platform::DateTime lastReceiveDateTime;

  // Missing values: the first reward, last received one day before now.
  void LoadData();
  void SaveData() const;
  // Deletes the whole save file: the ladder starts again.
  void DeleteData();
};
