#include "platform/json/json_nesting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Brackets inside strings never nest, however the backslashes before a quote fall; a string
// left open hides everything after it.
TEST(JsonNesting, BracketsInsideStringsDoNotCount) {
  struct Case {
    std::string text;
    size_t maxDepth;
    std::optional<size_t> at;
  };
  const Case cases[] = {
      {R"(["[[[", "\"[[", "\\", [[0]]])", 2, 23},
      {R"({"a\\": [[[)", 2, 9},
      {R"("\\\"[[[" [[)", 2, std::nullopt},
      {R"("\\\"[[[" [[)", 1, 11},
      {R"("[[[[)", 0, std::nullopt},
      {R"([{}, {}, [{}]])", 3, std::nullopt},
      {R"([{}, {}, [{}]])", 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::JsonNestingTooDeepAt(c.text, c.maxDepth), c.at);
  }
}

}  // namespace
