#include "validate_command.h"

#include <cstdio>

#include "platform/assets/asset_validator.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/log/log.h"
#include "register_types.h"
#include "resources/checked_data_problems.h"

int ValidateAssets(const RunOptions& options) {
  // Every problem is in the list; the log would only repeat some of them.
  platform::Log::SetStderrEnabled(false);
  RegisterAllTypes(platform::TypeRegistry::Global());
  std::filesystem::path root =
      options.assetsDir ? std::filesystem::path(*options.assetsDir) : platform::Resources::Root();
  if (std::optional<std::string> problem = AssetsFolderProblem(root)) {
    std::fprintf(stderr, "skate: %s\n", problem->c_str());
    return 2;
  }
  std::vector<std::string> problems = platform::AssetValidator::ValidateAll(root);
  for (std::string& problem : Quorvane::ResourcesFramework::CheckedDataProblems(root)) {
    problems.push_back(std::move(problem));
  }
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  if (problems.empty()) return 0;
  std::fprintf(stderr, "skate: %zu problem%s in %s\n", problems.size(),
               problems.size() == 1 ? "" : "s", root.string().c_str());
  return 1;
}
