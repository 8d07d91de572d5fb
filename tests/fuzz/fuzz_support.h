#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/log/log.h"
#include "support/platform/file_bytes.h"

// Helpers shared by the fuzz targets.

// Stops the run with a message when an expectation about the result fails: libFuzzer keeps the
// input that led there, like a crash.
#define FUZZ_CHECK(condition)                                                                   \
  do {                                                                                          \
    if (!(condition)) {                                                                         \
      std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                             \
    }                                                                                           \
  } while (0)

// A scratch folder for the whole run, emptied for each input; the log stays quiet, since
// damaged input is expected and every problem would be printed.
class FuzzFolder {
 public:
  FuzzFolder() {
    platform::Log::SetStderrEnabled(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "skate-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // The folder, emptied.
  const std::filesystem::path& Fresh() {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      std::filesystem::remove_all(entry.path());
    }
    return path_;
  }

 private:
  std::filesystem::path path_;
};
