#pragma once

#include <filesystem>

// A temporary folder of the running test (named after it and the process), emptied when made
// and removed when it goes. Declare it before the engine that writes there.
struct TestSaveFolder {
  TestSaveFolder();
  ~TestSaveFolder();
  TestSaveFolder(const TestSaveFolder&) = delete;
  TestSaveFolder& operator=(const TestSaveFolder&) = delete;

  std::filesystem::path path;
};
