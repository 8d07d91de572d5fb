#pragma once

#include <string>

// `prefix` followed by `n` in decimal. Built by appending: g++ 12 warns falsely (-Wrestrict) on
// a string literal plus a temporary string at -O2 and above.
inline std::string Numbered(std::string prefix, long long n) {
  return prefix += std::to_string(n);
}
