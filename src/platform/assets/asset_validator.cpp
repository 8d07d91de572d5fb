#include "platform/assets/asset_validator.h"

#include <algorithm>

#include "platform/assets/asset_loader.h"
#include "platform/assets/json_file.h"
#include "platform/assets/resources.h"
#include "platform/assets/scene_loader.h"

namespace platform::AssetValidator {

namespace {

// Every .json file under `root` as an asset path without extension, sorted.
std::vector<std::string> DataFiles(const std::filesystem::path& root,
                                   std::vector<std::string>& problems) {
  std::vector<std::string> paths;
  std::error_code error;
  auto it = std::filesystem::recursive_directory_iterator(root, error);
  if (error) {
    problems.push_back(root.string() + ": can't list the folder: " + error.message());
    return paths;
  }
  for (; it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::filesystem::path& file = it->path();
    if (file.extension() != ".json" || !it->is_regular_file(error)) continue;
    std::filesystem::path relative = file.lexically_relative(root);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void ValidateFile(const std::filesystem::path& root, const std::string& path, Scene& scratch,
                  std::vector<std::string>& problems) {
  LoadContext ctx(path + ".json", /*logProblems=*/false);
  std::optional<nlohmann::json> data = ReadJsonFile(root / (path + ".json"), ctx);
  if (data) ReadData(path, *data, scratch, ctx);
  problems.insert(problems.end(), ctx.Problems().begin(), ctx.Problems().end());
}

}  // namespace

void ReadData(const std::string& path, const nlohmann::json& data, Scene& scratch,
              LoadContext& ctx) {
  if (data.is_array()) {
    SceneLoader::Read(data, scratch, ctx);
  } else if (data.is_object() && data.contains("type")) {
    AssetLoader::ReadAsset(path, data, ctx);
  } else {
    AssetLoader::ReadTemplate(path, data, scratch, ctx);
  }
}

std::vector<std::string> ValidateAll(const std::filesystem::path& root) {
  std::filesystem::path previousRoot = Resources::Root();
  Resources::Clear();
  Resources::SetRoot(root);
  std::vector<std::string> problems;
  {
    Scene scratch(/*live=*/false);
    for (const std::string& path : DataFiles(root, problems)) {
      ValidateFile(root, path, scratch, problems);
    }
  }
  Resources::Clear();
  Resources::SetRoot(previousRoot);
  return problems;
}

}  // namespace platform::AssetValidator
