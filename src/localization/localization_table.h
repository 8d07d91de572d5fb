#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "localization/case_type.h"

namespace MonetizationFramework::Localization {

using LocalizationTable = std::unordered_map<std::string, std::string>;

// The table text: lines cut at every line feed and every carriage return (so CR LF leaves an
// empty line between), each line cut at every tab; a line of exactly two parts is an entry
// (key, value, untrimmed; a repeated key replaces the earlier one), all other lines are
// ignored.
std::vector<std::string> SplitToLines(std::string_view text);
LocalizationTable SplitLines(const std::vector<std::string>& lines);
LocalizationTable SplitTsvToDictionary(std::string_view text);

// Resolves the escapes of a value: \n, \t, \r, \\, \uXXXX (a UTF-16 unit; a surrogate pair
// makes one character), \xXX; a backslash before any other character stands for that
// character.
std::string Unescape(std::string_view value);
// Upper or lower case for Latin (with Latin-1 and Latin Extended-A letters), Greek and
// Cyrillic; other characters stay as they are.
std::string ChangeCase(std::string_view text, CaseType caseType);
// Composite format: {0}, {1}, ... replaced by the values; {{ and }} are braces; a placeholder
// without a value stays as written.
std::string FormatText(std::string_view format, const std::vector<std::string>& values);

}  // namespace MonetizationFramework::Localization
