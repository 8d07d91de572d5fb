#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Whole-file byte reads and writes for tests and fuzz targets; no test framework needed.

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the file (its folder made first), replacing what was there.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
