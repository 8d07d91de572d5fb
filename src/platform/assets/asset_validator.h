#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/assets/load_context.h"
#include "platform/scene/scene.h"

namespace platform::AssetValidator {

// Loads every .json file under `root` (templates, settings assets and scene files) without
// running anything, and returns one line per problem, "file: object path: field: message", in
// file order; empty when all is well. A top-level list is a scene, an object with "type" a
// settings asset, any other object a template. Uses `root` as the resources root and forgets
// what it loaded (before and after), so call it before the game loads anything.
std::vector<std::string> ValidateAll(const std::filesystem::path& root);

// Reads the parsed data file `path` as ValidateAll does (a scene, settings asset or template)
// into `scratch`; problems go to `ctx`.
void ReadData(const std::string& path, const nlohmann::json& data, Scene& scratch,
              LoadContext& ctx);

}  // namespace platform::AssetValidator
