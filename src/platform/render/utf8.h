#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr uint32_t kReplacementCodepoint = 0xFFFD;

// Decodes the UTF-8 code point at `pos` and moves past it. Malformed, overlong and surrogate
// sequences give U+FFFD and skip one byte.
uint32_t NextCodepoint(std::string_view s, size_t& pos);
// Appends `codepoint` encoded as UTF-8 (U+FFFD for surrogates and values past U+10FFFF).
void AppendUtf8(std::string& out, uint32_t codepoint);

}  // namespace platform
