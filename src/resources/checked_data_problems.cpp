#include "resources/checked_data_problems.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "resources/i_checked_data.h"

namespace Quorvane::ResourcesFramework {

std::vector<std::string> CheckedDataProblems(const std::filesystem::path& root) {
  std::vector<std::string> paths;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->path().extension() != ".json" || !it->is_regular_file(error)) continue;
    std::ifstream in(it->path());
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!data.is_object() || !data.contains("type")) continue;  // only settings assets
    std::filesystem::path relative = it->path().lexically_relative(root);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());

  const std::filesystem::path previousRoot = platform::Resources::Root();
  platform::Resources::Clear();
  platform::Resources::SetRoot(root);
  std::vector<std::string> problems;
  {
    platform::LogCapture quiet;  // load problems are the field validator's to report
    for (const std::string& path : paths) {
      const auto* checked = dynamic_cast<const ICheckedData*>(platform::Resources::LoadAssetObject(path));
      if (!checked) continue;
      for (const std::string& problem : checked->Problems()) {
        problems.push_back(path + ".json: " + problem);
      }
    }
  }
  platform::Resources::Clear();
  platform::Resources::SetRoot(previousRoot);
  return problems;
}

}  // namespace Quorvane::ResourcesFramework
