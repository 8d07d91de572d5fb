#include "platform/assets/json_file.h"


#include "platform/json/json_nesting.h"
#include "platform/log/printable.h"
#include "platform/storage/posix_file.h"

namespace platform {

namespace {

// "line L, column C" of a byte offset in `text`.
std::string Position(const std::string& text, size_t offset) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own explanation, without its exception prefix and position. It quotes the
// bytes it last read: those outside printable ASCII are shown as \xNN, never as they are.
std::string Reason(const nlohmann::json::parse_error& e) {
  std::string what = e.what();
  size_t column = what.find("column ");
  size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
  return Printable(colon == std::string::npos ? what : what.substr(colon + 2));
}

}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, LoadContext& ctx) {
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    ctx.Error("can't read the file");
    return std::nullopt;
  }
  return ParseJsonText(*text, ctx);
}

std::optional<nlohmann::json> ParseJsonText(const std::string& text, LoadContext& ctx) {
  if (auto deep = JsonNestingTooDeepAt(text)) {
    ctx.Error("nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels at " +
              Position(text, *deep));
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts the offending byte from 1.
    size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    ctx.Error("syntax error at " + Position(text, offset) + ": " + Reason(e));
  } catch (const nlohmann::json::exception& e) {
    ctx.Error(std::string("can't parse: ") + e.what());
  }
  return std::nullopt;
}

}  // namespace platform
