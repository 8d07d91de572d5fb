#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole content of a file, or std::nullopt (errno set) when it cannot be opened or read
// (a folder, no permission, a read error).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes all of `bytes` to a file descriptor, retrying short writes and interrupts; false
// (errno set) on failure.
bool WriteAllBytes(int fd, std::string_view bytes);

// fsync of a folder, so that renames and deletions in it are durable. Logs and returns false on
// failure.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace platform
