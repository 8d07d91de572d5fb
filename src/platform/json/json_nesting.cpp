#include "platform/json/json_nesting.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace platform {

std::optional<size_t> JsonNestingTooDeepAt(std::string_view text, size_t maxDepth) {
  size_t depth = 0;
  const size_t size = text.size();
  for (size_t i = 0; i < size; ++i) {
    switch (text[i]) {
      case '"':
        // To the string's closing quote: the next quote after an even run of backslashes.
        for (;;) {
          const void* quote = std::memchr(text.data() + i + 1, '"', size - i - 1);
          if (!quote) return std::nullopt;
          i = size_t(static_cast<const char*>(quote) - text.data());
          size_t backslashes = 0;
          while (text[i - 1 - backslashes] == '\\') ++backslashes;
          if (backslashes % 2 == 0) break;
        }
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) return i;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

size_t JsonDepth(const nlohmann::json& value) {
  size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    auto [item, depth] = pending.back();
    pending.pop_back();
    if (!item->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const nlohmann::json& child : *item) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

}  // namespace platform
