#pragma once

#include <cstddef>
#include <string>

// JSON text of `depth` arrays nested in one another around `inner` ("[[[0]]]" for depth 3),
// for inputs deeper than any reader may accept.
std::string DeeplyNestedJson(size_t depth, const std::string& inner = "0");
