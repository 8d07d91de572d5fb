#include "support/platform/test_save_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace {

// "Suite.Name" of the running test; the slashes of parameterized names become dashes, so the
// folder is one level below the temporary directory.
std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

}  // namespace

TestSaveFolder::TestSaveFolder()
    : path(std::filesystem::temp_directory_path() /
           ("skate-test-" + std::to_string(::getpid()) + "-" + CurrentTestName())) {
  std::filesystem::remove_all(path);
}

TestSaveFolder::~TestSaveFolder() {
  std::filesystem::remove_all(path);
}
