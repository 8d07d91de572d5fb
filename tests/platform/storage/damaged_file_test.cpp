/*
 * Feeds damaged save files to the save library and the preferences store, and checks that the
 * caller gets a usable value, the log names the problem and the damaged bytes stay on disk. Tests
 * write raw bytes into a temporary folder and then open a store on it, since the damage must be
 * there before the first read. The damaged content is expected under a numbered ".corrupt-N" name
 * beside the file, and the value comes from the ".bak" copy, from the keys that still decode, or
 * from the caller's default. Results meant to prove what is on disk are read through a second
 * library.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/log.h"
#include "platform/storage/preferences_store.h"
#include "platform/storage/save_library.h"
#include "support/platform/deep_json.h"
#include "support/platform/temp_folder.h"

using namespace platform;

namespace {

const std::string kFile = "IdleData.es3";

// Errors are the expected outcome here, so stderr output is off for the length of each test, while
// LogCapture still records the entries that the tests search.
class DamagedFileTest : public ::testing::Test {
 protected:
  DamagedFileTest() { Log::SetStderrEnabled(false); }
  ~DamagedFileTest() override { Log::SetStderrEnabled(true); }

  // A good file holding coins = `coins`, as the library writes it.
  std::string GoodBytes(int coins) {
    // The sample is made in a folder of its own, so no backup or aside copy from making it reaches
    // the folder under test. The bytes must be read before scratch goes out of scope.
    TempFolder scratch;
    SaveLibrary(scratch.Path()).Save("coins", coins, kFile);
    return ReadBytes(scratch / kFile);
  }

  TempFolder folder;
  LogCapture log;
};

struct Damage {
  const char* what;
  std::string bytes;
};

// Each case fails at another stage: not JSON at all, JSON of the wrong shape, a version other than
// 1, or a sound envelope with an entry that does not decode. The garbage case passes its length
// because its first byte is NUL, which would otherwise end the string at once.
std::vector<Damage> Damages(const std::string& good) {
  return {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"garbage", std::string("\x00\xff\x13 not json at all \x7f", 22)},
      {"array at the top", "[1, 2, 3]"},
      {"another program's JSON", R"({"coins": 5})"},
      {"entry without a type", R"({"format":"skate-values","version":1,"values":{"coins":5}})"},
      {"newer version", R"({"format":"skate-values","version":2,"values":{}})"},
      // One flipped bit in a type tag, a whole number written with a fraction.
      {"unknown type", R"({"format":"skate-values","version":1,"values":{
        "coins":{"type":"hnt","value":5000}}})"},
      {"int with a fraction", R"({"format":"skate-values","version":1,"values":{
        "coins":{"type":"int","value":5000.0}}})"},
      // Deep enough to overflow the stack of a recursive writer.
      {"nested too deep", R"({"format":"skate-values","version":1,"values":{
        "coins":{"type":"record","value":)" + DeeplyNestedJson(100000) + "}}}"},
  };
}

TEST_F(DamagedFileTest, DamagedFileIsReportedKeptAsideAndReadsAsDefaults) {
  for (const Damage& damage : Damages(GoodBytes(50))) {
    SCOPED_TRACE(damage.what);
    // Each case needs an empty folder. A leftover ".corrupt-1" would push the next copy to
    // ".corrupt-2", and a leftover backup would supply a value instead of the default.
    std::filesystem::remove_all(folder.Path());
    WriteBytes(folder / kFile, damage.bytes);
    log.Clear();
    SaveLibrary library(folder.Path());
    // No case stores -1, while some contain 5 or 5000, so -1 proves that nothing was taken from
    // the damaged entry.
    EXPECT_EQ(library.Load("coins", -1, kFile), -1);
    EXPECT_TRUE(log.ContainsError((folder / kFile).string() + "' is damaged"));
    EXPECT_TRUE(log.ContainsError("kept aside as '" + (folder / kFile).string() + ".corrupt-1'"));
    EXPECT_EQ(ReadBytes(folder / (kFile + ".corrupt-1")), damage.bytes);
    // The next save writes a fresh file and leaves the damaged copy alone.
    EXPECT_TRUE(library.Save("coins", 7, kFile));
    // A new library has nothing in memory, so the 7 must come from the file just written.
    EXPECT_EQ(SaveLibrary(folder.Path()).Load("coins", -1, kFile), 7);
    EXPECT_EQ(ReadBytes(folder / (kFile + ".corrupt-1")), damage.bytes);
  }
}

TEST_F(DamagedFileTest, DamagedFileFallsBackToThePreviousGoodCopy) {
  {
    SaveLibrary library(folder.Path());
    library.Save("coins", 10, kFile);
    library.Save("coins", 20, kFile);  // 10 is now the backup
  }
  std::string good = ReadBytes(folder / kFile);
  // Losing the last five bytes leaves the JSON unfinished, so the whole file fails to parse. The
  // answer is then 10 from the backup, not the 20 that can still be seen in the text.
  WriteBytes(folder / kFile, good.substr(0, good.size() - 5));
  SaveLibrary library(folder.Path());
  EXPECT_EQ(library.Load("coins", -1, kFile), 10);
  EXPECT_TRUE(log.ContainsError("is damaged"));
  EXPECT_TRUE(log.ContainsWarning("read its previous copy"));
  EXPECT_TRUE(std::filesystem::exists(folder / (kFile + ".corrupt-1")));
}

TEST_F(DamagedFileTest, KeyThatDoesNotDecodeIsNeverOverwrittenByItsDefault) {
  // The balance is saved twice, so the backup holds 4000; then one bit of the type tag flips.
  {
    SaveLibrary library(folder.Path());
    library.Save("coins", 4000, kFile);
    library.Save("coins", 5000, kFile);
  }
  std::string good = ReadBytes(folder / kFile);
  std::string damaged = good;
  // The replacement is as long as the original, so the file stays valid JSON and only the type tag
  // is wrong. If the tag were not found, replace would throw on npos and fail the test rather than
  // write an undamaged file.
  damaged.replace(damaged.find("\"int\""), 5, "\"hnt\"");
  WriteBytes(folder / kFile, damaged);
  {
    SaveLibrary library(folder.Path());
    EXPECT_EQ(library.Load("coins", 0, kFile), 4000);
    EXPECT_TRUE(library.Save("coins", 4100, kFile));
    // Two saves push the damaged content out of both places: the file now holds 4200 and its
    // backup 4100. The aside copy is then the one place where the 5000 survives.
    EXPECT_TRUE(library.Save("coins", 4200, kFile));
  }
  EXPECT_TRUE(log.ContainsError("the entry of key 'coins' has the unknown type 'hnt'"));
  EXPECT_EQ(ReadBytes(folder / (kFile + ".corrupt-1")), damaged);
}

// With no backup to turn to, the file is used key by key: level gives 12, while coins falls to the
// default because 5000.0 is parsed as a fractional number. The full original is still copied
// aside.
TEST_F(DamagedFileTest, WithoutABackupTheReadableKeysOfADamagedFileAreKept) {
  std::string damaged = R"({"format":"skate-values","version":1,"values":{
    "coins":{"type":"int","value":5000.0},"level":{"type":"int","value":12}}})";
  WriteBytes(folder / kFile, damaged);
  SaveLibrary library(folder.Path());
  EXPECT_EQ(library.Load("level", 0, kFile), 12);
  EXPECT_EQ(library.Load("coins", -1, kFile), -1);
  EXPECT_TRUE(log.ContainsError("'coins' holds a value that is not a valid int"));
  EXPECT_EQ(ReadBytes(folder / (kFile + ".corrupt-1")), damaged);
}

TEST_F(DamagedFileTest, ValuesTooDeepToReadBackAreRefused) {
  SaveLibrary library(folder.Path());
  // A value exactly at the depth limit must be accepted, and the same value inside one more array
  // must be refused, which pins the limit to the exact level.
  nlohmann::json deep = nlohmann::json::parse(DeeplyNestedJson(TypedValueFile::kMaxValueDepth));
  EXPECT_TRUE(library.Save("ok", deep, kFile));
  nlohmann::json deeper = nlohmann::json::array({deep});
  EXPECT_FALSE(library.Save("deeper", deeper, kFile));
  EXPECT_TRUE(log.ContainsError("nests deeper than"));
  // The refused save went to the same file, so this also shows that it did not disturb the value
  // stored before.
  EXPECT_EQ(SaveLibrary(folder.Path()).Load("ok", nlohmann::json(), kFile), deep);
}

TEST_F(DamagedFileTest, DamagedBackupIsAlsoKeptAsideAndDefaultsAreRead) {
  // Neither brace alone is valid JSON, and using different ones shows which aside copy came from
  // the file and which from its backup.
  WriteBytes(folder / kFile, "{");
  WriteBytes(folder / (kFile + ".bak"), "}");
  SaveLibrary library(folder.Path());
  EXPECT_EQ(library.Load("coins", -1, kFile), -1);
  EXPECT_TRUE(log.ContainsError((folder / (kFile + ".bak")).string() + "' is damaged"));
  EXPECT_EQ(ReadBytes(folder / (kFile + ".corrupt-1")), "{");
  EXPECT_EQ(ReadBytes(folder / (kFile + ".bak.corrupt-1")), "}");
}

TEST_F(DamagedFileTest, EachDamageGetsItsOwnAsideCopy) {
  for (int round = 1; round <= 3; ++round) {
    WriteBytes(folder / kFile, "damage " + std::to_string(round));
    EXPECT_EQ(SaveLibrary(folder.Path()).Load("coins", -1, kFile), -1);
  }
  // The copies are checked after all the rounds, so a later round that reused or overwrote an
  // earlier number would be noticed.
  for (int round = 1; round <= 3; ++round) {
    EXPECT_EQ(ReadBytes(folder / (kFile + ".corrupt-" + std::to_string(round))),
              "damage " + std::to_string(round));
  }
}

TEST_F(DamagedFileTest, HalfReplacedFileReadsThePreviousCopy) {
  // A write stopped between its two renames leaves only the backup.
  SaveLibrary(folder.Path()).Save("coins", 33, kFile);
  std::filesystem::rename(folder / kFile, folder / (kFile + ".bak"));
  SaveLibrary library(folder.Path());
  EXPECT_TRUE(library.FileExists(kFile));
  EXPECT_EQ(library.Load("coins", -1, kFile), 33);
  // Finding only the backup is an interrupted write, not damage, so it is logged as a warning and
  // no error may appear.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(log.ContainsWarning("half-replaced"));
}

TEST_F(DamagedFileTest, UnwritableDamagedFileIsNotOverwritten) {
  // A folder the library cannot rename in: the damaged file stays, so nothing may replace it.
  std::filesystem::path locked = folder / "locked";
  WriteBytes(locked / kFile, "damaged");
  // Without write permission on the folder, files in it can be read but not created, renamed or
  // removed.
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Write access that survives the missing permission bit means the process has elevated rights,
  // such as root, and the test could not block anything. Permissions are restored before skipping
  // so that the folder can be cleaned up.
  if (access(locked.c_str(), W_OK) == 0) {
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "running with rights that ignore folder permissions";
  }
  {
    // The library is destroyed while the folder is still locked, so a write tried from its
    // destructor meets the same barrier as the explicit save.
    SaveLibrary library(locked);
    EXPECT_EQ(library.Load("coins", -1, kFile), -1);
    EXPECT_FALSE(library.Save("coins", 5, kFile));
  }
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadBytes(locked / kFile), "damaged");
  EXPECT_TRUE(log.ContainsError("damaged content is still there"));
}

TEST_F(DamagedFileTest, DamagedPreferencesReadAsDefaults) {
  // The text stops in the middle of a key name, as a partly written file would.
  WriteBytes(folder / "preferences.json", "{\"format\":\"skate-values\",\"vers");
  PreferencesStore prefs(folder / "preferences.json");
  EXPECT_EQ(prefs.GetInt("LoseStreakCounter", 2), 2);
  EXPECT_TRUE(log.ContainsError("preferences.json' is damaged"));
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.corrupt-1"));
}

}  // namespace
