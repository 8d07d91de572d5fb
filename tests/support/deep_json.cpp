#include "support/deep_json.h"

std::string DeeplyNestedJson(size_t depth, const std::string& inner) {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}
