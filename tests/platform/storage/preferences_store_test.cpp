/*
 * Checks that the preferences store keeps changes in memory until Save writes them to its one JSON
 * file. Setters, DeleteKey and DeleteAll show at once through the same store, while a second store
 * opened on the same path sees what the last Save wrote. That second store is how the tests look
 * at the disk.
 */
#include "platform/storage/preferences_store.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "support/platform/temp_folder.h"

using namespace platform;

namespace {

class PreferencesStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder / "preferences.json"; }
  TempFolder folder;
};

TEST_F(PreferencesStoreTest, ValuesRoundTripThroughSave) {
  {
    PreferencesStore prefs(File());
    prefs.SetInt("LoseStreakCounter", 3);
    prefs.SetInt("example_progress_controller", -7);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("language", "Русский");
    EXPECT_TRUE(prefs.Save());
  }
  PreferencesStore prefs(File());
  EXPECT_EQ(prefs.GetInt("LoseStreakCounter"), 3);
  EXPECT_EQ(prefs.GetInt("example_progress_controller", 0), -7);
  // 0.25 is exact in binary, so comparing for equality is fair here.
  EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetString("language"), "Русский");
  EXPECT_TRUE(prefs.HasKey("volume"));
  EXPECT_FALSE(prefs.HasKey("missing"));
  EXPECT_EQ(prefs.GetInt("missing", 11), 11);
}

TEST_F(PreferencesStoreTest, ChangesReachTheFileOnlyOnSave) {
  PreferencesStore writer(File());
  writer.SetInt("LoseStreakCounter", 1);
  EXPECT_FALSE(std::filesystem::exists(File()));
  // The unsaved 1 is invisible to another store, which finds no file and returns the default.
  EXPECT_EQ(PreferencesStore(File()).GetInt("LoseStreakCounter", 0), 0);
  ASSERT_TRUE(writer.Save());
  EXPECT_EQ(PreferencesStore(File()).GetInt("LoseStreakCounter", 0), 1);
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAllForgetValues) {
  {
    PreferencesStore prefs(File());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    // Saving before the deletion puts "a" in the file, so the second Save has to remove it there
    // and not just leave it out.
    prefs.Save();
    prefs.DeleteKey("a");
    prefs.Save();
  }
  PreferencesStore prefs(File());
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("b"), 2);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  prefs.Save();
  EXPECT_FALSE(PreferencesStore(File()).HasKey("b"));
}

TEST_F(PreferencesStoreTest, AnotherTypeReadsAsTheDefaultWithAnError) {
  Log::SetStderrEnabled(false);
  LogCapture log;
  PreferencesStore prefs(File());
  prefs.SetString("LoseStreakCounter", "three");
  // The text is neither converted nor treated as missing without notice: the default comes back
  // and the log names both types.
  EXPECT_EQ(prefs.GetInt("LoseStreakCounter", 4), 4);
  EXPECT_TRUE(log.ContainsError("'LoseStreakCounter' holds string, not int"));
  Log::SetStderrEnabled(true);
}

}  // namespace
