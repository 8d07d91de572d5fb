#include "localization/localization_table.h"

#include <cctype>

#include "platform/render/utf8.h"

namespace MonetizationFramework::Localization {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The number of `digits` hex digits at `at`, or -1.
long ReadHex(std::string_view text, size_t at, int digits) {
  if (at + digits > text.size()) return -1;
  long value = 0;
  for (int i = 0; i < digits; ++i) {
    int h = HexValue(text[at + i]);
    if (h < 0) return -1;
    value = value * 16 + h;
  }
  return value;
}

uint32_t ToUpper(uint32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c < 0x17F && c != 0x138 && c != 0x149) {
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddUpper ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    return c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

uint32_t ToLower(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149) {
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddUpper ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
    return c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

}  // namespace

std::vector<std::string> SplitToLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

LocalizationTable SplitLines(const std::vector<std::string>& lines) {
  LocalizationTable table;
  for (const std::string& line : lines) {
    size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) continue;
    table[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return table;
}

LocalizationTable SplitTsvToDictionary(std::string_view text) {
  return SplitLines(SplitToLines(text));
}

std::string Unescape(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char next = value[++i];
    switch (next) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'u': {
        long unit = ReadHex(value, i + 1, 4);
        if (unit < 0) {
          out += 'u';
          break;
        }
        i += 4;
        uint32_t cp = uint32_t(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 6 < value.size() &&
            value.substr(i + 1, 2) == "\\u") {
          long low = ReadHex(value, i + 3, 4);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            cp = 0x10000 + ((uint32_t(unit) - 0xD800) << 10) + (uint32_t(low) - 0xDC00);
            i += 6;
          }
        }
        platform::AppendUtf8(out, cp);
        break;
      }
      case 'x': {
        long code = ReadHex(value, i + 1, 2);
        if (code < 0) {
          out += 'x';
          break;
        }
        i += 2;
        platform::AppendUtf8(out, uint32_t(code));
        break;
      }
      default: out += next; break;
    }
  }
  return out;
}

std::string ChangeCase(std::string_view text, CaseType caseType) {
  if (caseType == CaseType::Original) return std::string(text);
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    uint32_t cp = platform::NextCodepoint(text, pos);
    platform::AppendUtf8(out, caseType == CaseType::Upper ? ToUpper(cp) : ToLower(cp));
  }
  return out;
}

std::string FormatText(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = format.find('}', i);
      std::string_view inside =
          close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
      bool digits = !inside.empty() && inside.size() < 4;
      for (char d : inside) digits = digits && std::isdigit(static_cast<unsigned char>(d));
      if (digits) {
        size_t index = std::stoul(std::string(inside));
        if (index < values.size()) {
          out += values[index];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace MonetizationFramework::Localization
