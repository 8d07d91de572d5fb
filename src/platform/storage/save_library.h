#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/typed_value_file.h"

namespace platform {

// The save library: typed values under string keys in named files of one folder, each file
// written atomically (see DurableFile) in the format of TypedValueFile.
//
// Each file is read once, on its first use, and kept in memory; every read is served from
// memory. Save() and DeleteKey() change memory and write the file at once, so the value is
// durable when they return true. Set() changes memory only: the file is written by the next
// Save()/DeleteKey() on it, by Flush(), or when the library is destroyed; use it to write
// several keys of one file as one atomic step. A failed write is logged, keeps the change in
// memory and is retried whole by the next write of that file.
//
// File names are used exactly as given (any UTF-8, e.g. a Cyrillic first letter) and must name
// a file directly inside the folder (see SaveFileNameProblem): others are refused with an error.
// The folder belongs to the library: DeleteAllFiles() empties it.
class SaveLibrary {
 public:
  static constexpr const char* kDefaultFile = "SaveFile.es3";

  explicit SaveLibrary(std::filesystem::path folder);
  // Writes changes made by Set() and not yet written.
  ~SaveLibrary();
  SaveLibrary(const SaveLibrary&) = delete;
  SaveLibrary& operator=(const SaveLibrary&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  template <SaveValue T>
  bool Save(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
    TypedValueFile* values = Open(file);
    return values && values->Put(key, value) && values->Write();
  }
  bool Save(std::string_view key, const char* value, std::string_view file = kDefaultFile) {
    return Save<std::string>(key, value, file);
  }

  template <SaveValue T>
  bool Set(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
    TypedValueFile* values = Open(file);
    return values && values->Put(key, value);
  }
  bool Set(std::string_view key, const char* value, std::string_view file = kDefaultFile) {
    return Set<std::string>(key, value, file);
  }

  // The stored value, or `defaultValue` when the key or file is missing, the name is refused,
  // or (with a warning) the key holds another type or an unreadable value.
  template <SaveValue T>
  T Load(std::string_view key, const T& defaultValue, std::string_view file = kDefaultFile) {
    TypedValueFile* values = Open(file);
    if (!values) return defaultValue;
    return values->Get<T>(key).value_or(defaultValue);
  }
  std::string Load(std::string_view key, const char* defaultValue,
                   std::string_view file = kDefaultFile) {
    return Load<std::string>(key, defaultValue, file);
  }

  bool KeyExists(std::string_view key, std::string_view file = kDefaultFile);
  // Removes the key and writes the file at once (nothing is written when the key is missing).
  bool DeleteKey(std::string_view key, std::string_view file = kDefaultFile);
  // True when the file is on disk (or its backup is) or holds changes not yet written.
  bool FileExists(std::string_view file = kDefaultFile);
  // Deletes the file and its backup; damaged copies kept aside stay.
  bool DeleteFile(std::string_view file = kDefaultFile);
  // Deletes every file of the folder, damaged copies included, and forgets all values.
  bool DeleteAllFiles();
  // Writes every file that holds changes not yet written; false when any write failed.
  bool Flush();
  // Keeps every change in memory only from now on: writes return false without an error, for a
  // folder that cannot be used (the caller says so once).
  void DisableWrites();

 private:
  // nullptr (with an error) when the name is refused.
  TypedValueFile* Open(std::string_view file);

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<TypedValueFile>, std::less<>> files_;
  bool writesDisabled_ = false;
};

}  // namespace platform
