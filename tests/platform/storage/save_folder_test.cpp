/*
 * Checks how the default save folder is chosen from the environment: an absolute XDG_DATA_HOME
 * first, then .local/share under HOME, and a relative "skate-data" with a warning when neither is
 * set.
 */
#include "platform/storage/save_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/log/log.h"

using namespace platform;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer that getenv returned.
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was not set before is removed again, not left as an empty string.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveFolder, DefaultFollowsTheUsersDataFolder) {
  {
    ScopedEnv data("XDG_DATA_HOME", "/data/home");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(DefaultSaveFolder("skate"), "/data/home/skate");
  }
  {
    ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(DefaultSaveFolder("skate"), "/home/player/.local/share/skate");
  }
  {
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    Log::SetStderrEnabled(false);
    LogCapture log;
    EXPECT_EQ(DefaultSaveFolder("skate"), "skate-data");
    EXPECT_TRUE(log.ContainsWarning("HOME"));
    Log::SetStderrEnabled(true);
  }
}

}  // namespace
