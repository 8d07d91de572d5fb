#include "platform/storage/save_library.h"

#include <system_error>

#include "platform/log/log.h"
#include "platform/storage/posix_file.h"
#include "platform/storage/save_folder.h"

namespace platform {

SaveLibrary::SaveLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

SaveLibrary::~SaveLibrary() {
  Flush();
}

TypedValueFile* SaveLibrary::Open(std::string_view file) {
  auto found = files_.find(file);
  if (found != files_.end()) return found->second.get();
  if (auto problem = SaveFileNameProblem(file)) {
    Log::Error("save file name '" + std::string(file) + "' refused: " + *problem);
    return nullptr;
  }
  auto opened =
      std::make_unique<TypedValueFile>(folder_ / std::filesystem::path(std::string(file)));
  if (writesDisabled_) opened->DisableWrites();
  return files_.emplace(std::string(file), std::move(opened)).first->second.get();
}

void SaveLibrary::DisableWrites() {
  writesDisabled_ = true;
  for (auto& [name, values] : files_) values->DisableWrites();
}

bool SaveLibrary::KeyExists(std::string_view key, std::string_view file) {
  TypedValueFile* values = Open(file);
  return values && values->Has(key);
}

bool SaveLibrary::DeleteKey(std::string_view key, std::string_view file) {
  TypedValueFile* values = Open(file);
  if (!values) return false;
  values->Erase(key);
  return values->WriteIfDirty();
}

bool SaveLibrary::FileExists(std::string_view file) {
  TypedValueFile* values = Open(file);
  return values && values->Exists();
}

bool SaveLibrary::DeleteFile(std::string_view file) {
  TypedValueFile* values = Open(file);
  return values && values->Remove();
}

bool SaveLibrary::DeleteAllFiles() {
  if (writesDisabled_) return false;
  bool ok = true;
  for (auto& [name, values] : files_) ok = values->Remove() && ok;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder_, error);
  if (error == std::errc::no_such_file_or_directory) return ok;
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code entryError;
    if (!entry->is_regular_file(entryError)) continue;
    if (!std::filesystem::remove(entry->path(), entryError)) {
      Log::Error("cannot delete save file '" + entry->path().string() +
                 "': " + entryError.message());
      ok = false;
    }
  }
  if (error) {
    Log::Error("cannot list the save folder '" + folder_.string() + "': " + error.message());
    ok = false;
  }
  return SyncFolder(folder_) && ok;
}

bool SaveLibrary::Flush() {
  bool ok = true;
  for (auto& [name, values] : files_) ok = values->WriteIfDirty() && ok;
  return ok;
}

}  // namespace platform
