#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvane::ResourcesFramework {

// Loads every settings asset under `root` and lists the problems each checked one reports, as
// "file: field: message" lines, in file order. Uses `root` as the resources root and forgets
// what it loaded (before and after).
std::vector<std::string> CheckedDataProblems(const std::filesystem::path& root);

}  // namespace Quorvane::ResourcesFramework
