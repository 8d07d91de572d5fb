/*
 * Tests the save library, which stores typed values under string keys, grouped into one JSON file
 * per file name. Save writes to disk straight away, Set waits for Flush or the destructor, and
 * Load answers from what the library holds, giving the caller's default when a key is missing or
 * has another type. To prove that a value reached the disk, tests read it through a second library
 * on the same folder. Refused names, undecodable values and failed writes must return false or the
 * default and leave an error in the log.
 */
#include "platform/storage/save_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "support/platform/temp_folder.h"

using namespace platform;

namespace {

// The comparison operator is there for EXPECT_EQ on whole maps, and the member names become the
// JSON keys of each record.
struct SkinProgress {
  int getType = 0;
  int collected = 0;
  bool operator==(const SkinProgress&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkinProgress, getType, collected)

class SaveLibraryTest : public ::testing::Test {
 protected:
  SaveLibraryTest() { Log::SetStderrEnabled(false); }
  ~SaveLibraryTest() override { Log::SetStderrEnabled(true); }

  // Saves through one library and reads through a fresh one, so the value comes from disk.
  template <class T>
  T RoundTrip(const T& value, const T& fallback, const char* file = SaveLibrary::kDefaultFile) {
    // Each temporary library is destroyed at the end of its statement, so nothing in memory can
    // carry over to the read. The fallback must differ from the value, or a lost value would pass
    // unnoticed.
    EXPECT_TRUE(SaveLibrary(folder.Path()).Save("key", value, file));
    return SaveLibrary(folder.Path()).Load("key", fallback, file);
  }

  TempFolder folder;
  LogCapture log;
};

TEST_F(SaveLibraryTest, EveryValueTypeRoundTripsThroughTheFile) {
  for (int v : {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    EXPECT_EQ(RoundTrip(v, 7), v);
  }
  EXPECT_TRUE(RoundTrip(true, false));
  EXPECT_FALSE(RoundTrip(false, true));
  // JSON has no number for infinity or NaN, so these need a form of their own in the file. The
  // smallest denormal would turn into zero if digits were lost.
  for (float v :
       {0.1f, -2.5e-7f, 3.4e38f, std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(RoundTrip(v, 9.0f), v);
  }
  // NaN is not equal even to itself, so it cannot be checked with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(RoundTrip(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
  for (std::string v : {std::string(), std::string("quotes \" and \\ and \n"),
                        std::string("Привет, мир ✓"), std::string(5000, 'x')}) {
    EXPECT_EQ(RoundTrip(v, std::string("fallback")), v);
  }
  for (DateTime v :
       {DateTime::Min(), DateTime::Max(), *DateTime::FromParts(2024, 2, 29, 23, 59, 1, 42)}) {
    EXPECT_EQ(RoundTrip(v, *DateTime::FromParts(2000, 1, 1)), v);
  }
  using List = std::vector<std::string>;
  // An empty list must come back empty rather than as the fallback, and blanks, duplicates and
  // order must survive.
  for (const List& v : {List{}, List{"skin_a", "", "skin_b", "skin_a"}}) {
    EXPECT_EQ(RoundTrip(v, List{"fallback"}), v);
  }
  using Map = std::map<std::string, SkinProgress>;
  for (const Map& v : {Map{}, Map{{"red", {1, 3}}, {"blue", {0, 0}}}}) {
    EXPECT_EQ(RoundTrip(v, Map{{"x", {}}}), v);
  }
  // An ordinary round trip, first use of a missing file included, must log nothing at all.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveLibraryTest, MissingKeysAndFilesGiveTheCallersDefault) {
  SaveLibrary library(folder.Path());
  EXPECT_EQ(library.Load("completed_levels_count", 0), 0);
  EXPECT_TRUE(library.Load("is_audio_enabled", true));
  EXPECT_EQ(library.Load("used", "none", "Other.es3"), "none");
  EXPECT_FALSE(library.KeyExists("used"));
  EXPECT_FALSE(library.FileExists("Other.es3"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Other.es3"));  // reading creates nothing
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveLibraryTest, KeysAreGroupedByFileAndTheDefaultFileIsNamed) {
  SaveLibrary library(folder.Path());
  library.Save("count", 1);
  library.Save("count", 2, "IdleData.es3");
  EXPECT_EQ(library.Load("count", 0), 1);
  EXPECT_EQ(library.Load("count", 0, "IdleData.es3"), 2);
  EXPECT_TRUE(std::filesystem::exists(folder / SaveLibrary::kDefaultFile));
  EXPECT_TRUE(std::filesystem::exists(folder / "IdleData.es3"));
}

TEST_F(SaveLibraryTest, CyrillicFileNameIsKeptExactlyAndDiffersFromTheLatinOne) {
  // The escape after D0 ends at "u", which is not a hex digit, so exactly two bytes stand for the
  // letter. It looks like a Latin C, but the bytes name a different file.
  const std::string cyrillic = "\xD0\xA1urrenciesData.es3";  // U+0421 CYRILLIC CAPITAL LETTER ES
  {
    SaveLibrary library(folder.Path());
    ASSERT_TRUE(library.Save("CURRENCY_MAIN", 150, cyrillic));
  }
  EXPECT_TRUE(std::filesystem::exists(folder / cyrillic));
  EXPECT_FALSE(std::filesystem::exists(folder / "CurrenciesData.es3"));
  SaveLibrary library(folder.Path());
  EXPECT_EQ(library.Load("CURRENCY_MAIN", 0, cyrillic), 150);
  EXPECT_EQ(library.Load("CURRENCY_MAIN", 0, "CurrenciesData.es3"), 0);
  EXPECT_FALSE(library.FileExists("CurrenciesData.es3"));
}

TEST_F(SaveLibraryTest, ReadingAnotherTypeGivesTheDefaultAndKeepsACopy) {
  SaveLibrary library(folder.Path());
  library.Save("flag", true);
  EXPECT_EQ(library.Load("flag", 5), 5);
  EXPECT_TRUE(log.ContainsError("'flag' holds bool, not int"));
  std::string kept = ReadBytes(folder / (std::string(SaveLibrary::kDefaultFile) + ".corrupt-1"));
  EXPECT_NE(kept.find("\"flag\""), std::string::npos);
  // A second mismatched read, this time as a string, also falls back to its own default.
  EXPECT_EQ(library.Load("flag", std::string("x")), "x");
  // The default is false, so a true result has to come from the stored flag.
  EXPECT_TRUE(library.Load("flag", false));  // the stored value is untouched
}

TEST_F(SaveLibraryTest, UnreadableValuesInAHandEditedFileGiveTheDefault) {
  std::string edited = R"({"format":"skate-values","version":1,"values":{
    "big": {"type":"int","value":4294967296},
    "date": {"type":"datetime","value":"2024-02-30T00:00:00"},
    "list": {"type":"string_list","value":["a", 3]},
    "map": {"type":"map","value":{"red":{"getType":"one"}}},
    "ok": {"type":"int","value":3}}})";
  WriteBytes(folder / SaveLibrary::kDefaultFile, edited);
  SaveLibrary library(folder.Path());
  // 4294967296 is 2 to the power 32. Narrowed to a 32-bit int it would become 0, so the value must
  // be refused instead of cut down.
  EXPECT_EQ(library.Load("big", -1), -1);
  EXPECT_EQ(library.Load("date", DateTime::Min()), DateTime::Min());
  // One element that is not a string makes the whole list unreadable, so the valid "a" is not
  // returned on its own.
  EXPECT_TRUE(library.Load("list", std::vector<std::string>{}).empty());
  EXPECT_TRUE(library.Load("map", std::map<std::string, SkinProgress>{}).empty());
  // Bad neighbours do not affect an entry that decodes.
  EXPECT_EQ(library.Load("ok", 0), 3);
  EXPECT_TRUE(log.ContainsError("'big' holds a value that is not a valid int"));
  EXPECT_TRUE(log.ContainsError("'map' holds an unreadable map value"));
  // The file as edited is kept whole, the map (readable only by its record type) with it.
  std::string file = std::string(SaveLibrary::kDefaultFile);
  EXPECT_EQ(ReadBytes(folder / (file + ".corrupt-1")), edited);
  EXPECT_TRUE(log.ContainsError("kept as '" + (folder / file).string() + ".corrupt-1'"));
}

TEST_F(SaveLibraryTest, SetStaysInMemoryUntilFlushWritesItAtOnce) {
  SaveLibrary library(folder.Path());
  library.Set("default_progress_skins_key", std::map<std::string, SkinProgress>{{"red", {1, 2}}});
  library.Set("default_used_skins_key", "red");
  EXPECT_EQ(library.Load("default_used_skins_key", ""), "red");
  EXPECT_FALSE(std::filesystem::exists(folder / SaveLibrary::kDefaultFile));
  // A file counts as existing once it has pending values, even though the line above shows nothing
  // on disk yet.
  EXPECT_TRUE(library.FileExists());
  EXPECT_TRUE(library.Flush());
  SaveLibrary reader(folder.Path());
  EXPECT_EQ(reader.Load("default_used_skins_key", ""), "red");
  EXPECT_EQ(reader.Load("default_progress_skins_key", std::map<std::string, SkinProgress>{}).size(),
            1u);
}

TEST_F(SaveLibraryTest, DestroyingTheLibraryWritesPendingValues) {
  // The temporary dies at the end of this statement, so its destructor has written the value
  // before the next line opens the folder.
  SaveLibrary(folder.Path()).Set("pending", 9);
  EXPECT_EQ(SaveLibrary(folder.Path()).Load("pending", 0), 9);
}

TEST_F(SaveLibraryTest, DeleteKeyAndDeleteFileReachTheDisk) {
  {
    SaveLibrary library(folder.Path());
    library.Save("a", 1);
    library.Save("b", 2);
    library.Save("LAST_RECEIVE_DATE_TIME", DateTime::Min(), "DailyRewardPlayerData.es3");
    library.Save("NEXT_TO_RECEIVE_INDEX", 3, "DailyRewardPlayerData.es3");  // leaves a .bak
    EXPECT_TRUE(library.DeleteKey("a"));
    // Deleting a key that was never stored counts as success, because the wanted state already
    // holds.
    EXPECT_TRUE(library.DeleteKey("never_saved"));
    EXPECT_TRUE(library.DeleteFile("DailyRewardPlayerData.es3"));
    // The deletion must clear the values in memory too, or this library would go on answering from
    // them.
    EXPECT_FALSE(library.FileExists("DailyRewardPlayerData.es3"));
    EXPECT_EQ(library.Load("NEXT_TO_RECEIVE_INDEX", 0, "DailyRewardPlayerData.es3"), 0);
  }
  SaveLibrary library(folder.Path());
  EXPECT_FALSE(library.KeyExists("a"));
  EXPECT_TRUE(library.KeyExists("b"));
  EXPECT_FALSE(library.FileExists("DailyRewardPlayerData.es3"));
  // A backup left behind would bring the deleted file back, since a lone ".bak" is read as a
  // half-replaced file.
  EXPECT_FALSE(std::filesystem::exists(folder / "DailyRewardPlayerData.es3.bak"));
}

TEST_F(SaveLibraryTest, DeleteAllFilesEmptiesTheFolderAndMemory) {
  SaveLibrary library(folder.Path());
  library.Save("is_game_rated", true);
  library.Save("x", 1, "IdleData.es3");
  library.Save("x", 2, "IdleData.es3");
  // This aside copy belongs to a file the library never opened, so clearing the folder cannot rely
  // on the files it has loaded.
  WriteBytes(folder / "Old.es3.corrupt-1", "garbage");
  library.Set("pending", 1, "Pending.es3");
  EXPECT_TRUE(library.DeleteAllFiles());
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_FALSE(library.Load("is_game_rated", false));
  EXPECT_FALSE(library.FileExists("Pending.es3"));
  // The value set before the deletion must be forgotten as well, or this flush would create
  // Pending.es3 again.
  EXPECT_TRUE(library.Flush());
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SaveLibraryTest, NamesThatLeaveTheFolderOrClashWithOwnFilesAreRefused) {
  // The library works one level below the temporary folder, so a "../escape.es3" that got through
  // would land where the test can look for it.
  std::filesystem::path inner = folder / "inner";
  SaveLibrary library(inner);
  // The names cover path parts, separators of both kinds and the suffixes used for temporary,
  // backup and aside files. The last one passes its length to keep the NUL inside it.
  const std::string names[] = {
      "",      ".",     "..",          "../escape.es3",       "a/b.es3", "/tmp/x", "a\\b",
      "x.tmp", "x.bak", "x.corrupt-3", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    // Clearing the log makes each name produce its own error instead of passing on an earlier one.
    log.Clear();
    EXPECT_FALSE(library.Save("k", 1, name)) << name;
    EXPECT_EQ(library.Load("k", 5, name), 5) << name;
    EXPECT_FALSE(library.FileExists(name)) << name;
    EXPECT_FALSE(library.DeleteFile(name)) << name;
    EXPECT_TRUE(log.ContainsError("save file name")) << name;
  }
  // Refusal comes before any disk work, so not even the save folder was created.
  EXPECT_FALSE(std::filesystem::exists(inner));
  EXPECT_FALSE(std::filesystem::exists(folder / "escape.es3"));
  EXPECT_TRUE(library.Save("k", 1, "x.corrupt-note.es3"));  // only the exact suffix is reserved
}

TEST_F(SaveLibraryTest, InvalidUtf8IsRefusedAndTheFileStaysWritable) {
  SaveLibrary library(folder.Path());
  // C3 starts a two-byte UTF-8 sequence, but "(" is not a continuation byte.
  EXPECT_FALSE(library.Save("name", std::string("bad \xC3(")));
  EXPECT_TRUE(log.ContainsError("not valid UTF-8"));
  EXPECT_FALSE(library.KeyExists("name"));
  // The refused text must not stay in memory: it belongs to the same file, and would make this and
  // later writes of that file fail.
  EXPECT_TRUE(library.Save("other", 1));
  EXPECT_EQ(SaveLibrary(folder.Path()).Load("other", 0), 1);
}

TEST_F(SaveLibraryTest, AFailedWriteIsReportedAndRetriedWhole) {
  std::filesystem::path blocked = folder / "blocked";
  // A plain file in place of the parent folder makes creating "saves" fail, whatever rights the
  // process has.
  WriteBytes(blocked, "a plain file where the folder should be");
  {
    SaveLibrary library(blocked / "saves");
    EXPECT_FALSE(library.Save("count", 4));
    EXPECT_TRUE(log.ContainsError("cannot create the save folder"));
    EXPECT_EQ(library.Load("count", 0), 4);  // the value stays in memory
    // With the obstacle gone, the folder can be created and the flush writes the value left from
    // the failed save, with no new Save call.
    std::filesystem::remove(blocked);
    EXPECT_TRUE(library.Flush());
  }
  EXPECT_EQ(SaveLibrary(blocked / "saves").Load("count", 0), 4);
}

}  // namespace
