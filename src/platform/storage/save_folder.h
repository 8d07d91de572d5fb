#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user's data folder for the app: $XDG_DATA_HOME/<app> when that variable holds an
// absolute path, else $HOME/.local/share/<app>; without HOME, "<app>-data" in the working folder
// (with a warning).
std::filesystem::path DefaultSaveFolder(std::string_view appName);

// Why saved data cannot be written in `folder`, or std::nullopt when it can: makes the folder
// (and its parents) when missing, then creates and deletes a file in it.
std::optional<std::string> SaveFolderProblem(const std::filesystem::path& folder);

// Where each store keeps its data inside the save folder.
std::filesystem::path SaveLibraryFolder(const std::filesystem::path& saveFolder);  // saves/
std::filesystem::path PreferencesFile(const std::filesystem::path& saveFolder);  // preferences.json
std::filesystem::path AnalyticsEventsFile(
    const std::filesystem::path& saveFolder);  // analytics/events.jsonl

// Why `name` may not name a file of the save folder, or std::nullopt when it may. A name must be
// one plain file name inside the folder: not empty, not "." or "..", no '/', '\\' or NUL, and
// not ending in a suffix the storage keeps for its own files (".tmp", ".bak", ".corrupt-<n>").
std::optional<std::string> SaveFileNameProblem(std::string_view name);

}  // namespace platform
