/*
 * Opens shared libraries by name at run time and looks functions up in them, while a log capture
 * records what is reported. One library is present and one is not, which separates a failed lookup
 * from a failed load.
 */
#include "platform/engine/runtime_library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/log/log.h"

using namespace platform;

TEST(RuntimeLibrary, FindsWhatTheLibraryHasAndNamesWhatIsMissing) {
  LogCapture log;
  RuntimeLibrary libc("libc.so.6", "tests");
  ASSERT_TRUE(libc.IsOpen());
  decltype(&::strlen) length = nullptr;
  ASSERT_TRUE(libc.Find(length, "strlen"));
  EXPECT_EQ(length("four"), 4u);
  EXPECT_TRUE(log.Entries().empty());

  // Starts as a valid address, so the null check further down proves that a failed Find overwrites
  // the pointer instead of leaving an old function callable.
  decltype(&::strlen) missing = &::strlen;
  EXPECT_FALSE(libc.Find(missing, "skate_no_such_function"));
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(log.ContainsError("tests: libc.so.6 lacks skate_no_such_function"));
}

TEST(RuntimeLibrary, AMissingLibraryIsReportedAndFindsNothing) {
  LogCapture log;
  RuntimeLibrary absent("libskate-no-such-library.so.1", "sound output");
  EXPECT_FALSE(absent.IsOpen());
  EXPECT_TRUE(log.ContainsError("sound output: cannot load libskate-no-such-library.so.1"));
  decltype(&::strlen) function = &::strlen;
  EXPECT_FALSE(absent.Find(function, "strlen"));
  EXPECT_EQ(function, nullptr);
}
