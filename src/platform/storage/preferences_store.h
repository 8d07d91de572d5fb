#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/typed_value_file.h"

namespace platform {

// The key-value preferences store: integers, floats and texts under string keys in one file,
// written atomically like the save library's files.
//
// Changes stay in memory until Save() (the app calls it when it is paused and when it quits)
// or until the store is destroyed. Reading a key stored with another type gives the default
// and a warning.
class PreferencesStore {
 public:
  explicit PreferencesStore(std::filesystem::path file);
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  bool HasKey(std::string_view key);
  int GetInt(std::string_view key, int defaultValue = 0);
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the changes made since the last save; false (logged) when the write failed.
  bool Save();
  // Keeps every change in memory only from now on (see SaveLibrary::DisableWrites).
  void DisableWrites() { values_.DisableWrites(); }

 private:
  TypedValueFile values_;
};

}  // namespace platform
