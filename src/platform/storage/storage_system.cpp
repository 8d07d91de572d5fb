#include "platform/storage/storage_system.h"

#include <optional>

#include "platform/log/log.h"
#include "platform/storage/save_folder.h"

namespace platform {

namespace {
std::optional<std::filesystem::path>& ConfiguredFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}
}  // namespace

void StorageSystem::SetFolder(std::filesystem::path folder) {
  ConfiguredFolder() = std::move(folder);
}

StorageSystem::StorageSystem(Engine&)
    : folder_(ConfiguredFolder() ? *ConfiguredFolder() : DefaultSaveFolder("skate")),
      library_(SaveLibraryFolder(folder_)),
      preferences_(PreferencesFile(folder_)) {
  if (std::optional<std::string> problem = SaveFolderProblem(folder_)) {
    Log::Warning("the save folder '" + folder_.string() + "' cannot be used (" + *problem +
                 "): progress will not be saved");
    writable_ = false;
    library_.DisableWrites();
    preferences_.DisableWrites();
  }
}

StorageSystem::~StorageSystem() {
  library_.Flush();
  preferences_.Save();
}

void StorageSystem::OnApplicationPause(bool paused) {
  if (!paused) return;
  library_.Flush();
  preferences_.Save();
}

}  // namespace platform
