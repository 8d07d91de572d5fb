#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/assets/load_context.h"

namespace platform {

// Reads and parses a JSON file. A file that can't be read or doesn't parse is reported through
// `ctx` (a syntax error with its line and column) and yields none.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, LoadContext& ctx);
// Parses the text of a data file the same way, refusing nesting deeper than kMaxJsonDepth.
std::optional<nlohmann::json> ParseJsonText(const std::string& text, LoadContext& ctx);

}  // namespace platform
