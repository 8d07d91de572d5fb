#include "platform/storage/save_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/log/log.h"

namespace platform {

std::filesystem::path DefaultSaveFolder(std::string_view appName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / appName;
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / appName;
  std::string fallback = std::string(appName) + "-data";
  Log::Warning("neither XDG_DATA_HOME nor HOME is set; saving to '" + fallback +
               "' in the working folder");
  return std::filesystem::path(fallback);
}

std::optional<std::string> SaveFolderProblem(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder)) {
    return "a file is in its place";
  }
  if (error) return "it cannot be created: " + error.message();
  // Permissions alone do not tell (read-only mounts, immutable folders, root): try.
  std::filesystem::path probe = folder / (".write-test-" + std::to_string(getpid()));
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::string("nothing can be written in it: ") + std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return std::nullopt;
}

std::filesystem::path SaveLibraryFolder(const std::filesystem::path& saveFolder) {
  return saveFolder / "saves";
}

std::filesystem::path PreferencesFile(const std::filesystem::path& saveFolder) {
  return saveFolder / "preferences.json";
}

std::filesystem::path AnalyticsEventsFile(const std::filesystem::path& saveFolder) {
  return saveFolder / "analytics" / "events.jsonl";
}

std::optional<std::string> SaveFileNameProblem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name == "." || name == "..") return "the name refers to a folder";
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    return "the name contains a path separator or NUL";
  }
  if (name.ends_with(".tmp") || name.ends_with(".bak")) {
    return "the name ends in a suffix kept for the storage's own files";
  }
  size_t corrupt = name.rfind(".corrupt-");
  if (corrupt != std::string_view::npos &&
      name.find_first_not_of("0123456789", corrupt + 9) == std::string_view::npos) {
    return "the name ends in a suffix kept for the storage's own files";
  }
  return std::nullopt;
}

}  // namespace platform
