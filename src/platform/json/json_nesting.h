#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace platform {

// How deep arrays and objects may nest in the JSON the game reads (data files, save files).
// Writing, copying and comparing a JSON value recurse once per level, so a document far deeper
// than any real one would overflow the stack; such a document is refused when it is read.
constexpr size_t kMaxJsonDepth = 256;

// The byte offset of the first '[' or '{' of `text` that opens a level deeper than `maxDepth`,
// or std::nullopt when none does. Brackets inside strings do not count; the text need not be
// valid JSON (the parser reports that).
std::optional<size_t> JsonNestingTooDeepAt(std::string_view text, size_t maxDepth = kMaxJsonDepth);

// The nesting depth of a value (0 for a scalar, 1 for a flat array or object), worked out
// without recursion.
size_t JsonDepth(const nlohmann::json& value);

}  // namespace platform
