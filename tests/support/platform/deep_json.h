#pragma once

#include <cstddef>
#include <string>

// JSON text of `depth` arrays nested in one another around `inner` ("[[[0]]]" for depth 3),
// for inputs deeper than any reader may accept. Header only, so tests of every layer use it.
inline std::string DeeplyNestedJson(size_t depth, const std::string& inner = "0") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}
