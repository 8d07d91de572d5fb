#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <iostream>
#include <thread>

#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences_store.h"
#include "platform/storage/save_library.h"
#include "support/platform/temp_folder.h"

using namespace platform;

namespace {

// Two save-library files (one with the Cyrillic name) and the preferences file.
const std::array<std::string, 2> kLibraryFiles = {"\xD0\xA1urrenciesData.es3", "SaveFile.es3"};
constexpr int kFiles = 3;
constexpr int kPrefs = 2;

// Every key of a file is derived from one round number, so a file read back either holds one
// round whole or it is torn. The text alternates between short and long so a cut shows.
std::string TextOf(int round) {
  return std::string(round % 2 ? 3000 : 10, char('a' + round % 26));
}
std::vector<std::string> ListOf(int round) {
  return std::vector<std::string>(round % 5, std::to_string(round));
}

struct Ack {
  int32_t file;
  int32_t round;
};

// Writes `round` into file f (every key of it as one atomic write); false when a write failed.
bool WriteRound(SaveLibrary& library, PreferencesStore& prefs, int f, int round) {
  if (f == kPrefs) {
    prefs.SetInt("round", round);
    prefs.SetString("text", TextOf(round));
    return prefs.Save();
  }
  const std::string& file = kLibraryFiles[f];
  return library.Set("round", round, file) && library.Set("text", TextOf(round), file) &&
         library.Set("list", ListOf(round), file) &&
         library.Set("when", DateTime::FromTicks(round), file) && library.Flush();
}

bool WriteRound(const std::filesystem::path& folder, int f, int round) {
  SaveLibrary library(folder);
  PreferencesStore prefs(folder / "preferences.json");
  return WriteRound(library, prefs, f, round);
}

// The child: says it is ready (file -1), then writes rounds start, start + 1, ... into each
// file in turn and acknowledges each completed write on the pipe, until it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int start, int ackFd) {
  SaveLibrary library(folder);
  PreferencesStore prefs(folder / "preferences.json");
  Ack ready{-1, start};
  if (write(ackFd, &ready, sizeof ready) != sizeof ready) _exit(3);
  for (int round = start;; ++round) {
    for (int f = 0; f < kFiles; ++f) {
      Ack ack{f, round};
      if (!WriteRound(library, prefs, f, round) || write(ackFd, &ack, sizeof ack) != sizeof ack)
        _exit(3);
    }
  }
}

// The round a file holds, or -1 when it has none; fails the test when the keys disagree.
int ReadRound(const std::filesystem::path& folder, int f) {
  if (f == kPrefs) {
    PreferencesStore prefs(folder / "preferences.json");
    int round = prefs.GetInt("round", -1);
    if (round >= 0) {
      EXPECT_EQ(prefs.GetString("text"), TextOf(round)) << "torn preferences";
    }
    return round;
  }
  SaveLibrary library(folder);
  const std::string& file = kLibraryFiles[f];
  int round = library.Load("round", -1, file);
  if (round >= 0) {
    EXPECT_EQ(library.Load("text", "", file), TextOf(round)) << "torn " << file;
    EXPECT_EQ(library.Load("list", std::vector<std::string>{}, file), ListOf(round)) << file;
    EXPECT_EQ(library.Load("when", DateTime::Max(), file), DateTime::FromTicks(round)) << file;
  }
  return round;
}

using Step = DurableFile::WriteStep;

// Where the writer stops itself: at the first time it reaches `step`, after cutting its
// temporary file in half when `tornTemp` (what a crash in the middle of writing it leaves).
struct StopPoint {
  Step step;
  bool tornTemp;
};
StopPoint stopPoint;

void StopAtChosenStep(Step step, const std::filesystem::path& file) {
  if (step != stopPoint.step) return;
  if (stopPoint.tornTemp) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    if (truncate(temp.c_str(), off_t(std::filesystem::file_size(temp) / 2)) != 0) _exit(4);
  }
  raise(SIGKILL);
}

// A crash at every step of the write protocol, in turn, for every file, with and without an
// earlier copy: before the rename the file reads as the old round, from the rename on as the
// new one; the next write then goes through and nothing is ever reported damaged.
TEST(StorageCrash, WriterStoppedAtEachStepOfAWriteLeavesTheOldOrTheNewFile) {
  const StopPoint stops[] = {
      {Step::TempOpened, false}, {Step::TempWritten, true}, {Step::TempWritten, false},
      {Step::TempSynced, false}, {Step::TempClosed, false}, {Step::BackupLinked, false},
      {Step::BackupKept, false}, {Step::Renamed, false},    {Step::FolderSynced, false},
  };
  for (bool earlierCopy : {false, true}) {
    for (int f = 0; f < kFiles; ++f) {
      for (const StopPoint& stop : stops) {
        SCOPED_TRACE(::testing::Message() << "file " << f << ", step " << int(stop.step)
                                          << (stop.tornTemp ? " (torn)" : "")
                                          << (earlierCopy ? ", with an earlier copy" : ""));
        TempFolder folder;
        LogCapture log;
        const int old = earlierCopy ? 2 : -1;
        if (earlierCopy) {
          ASSERT_TRUE(WriteRound(folder.Path(), f, 1));
          ASSERT_TRUE(WriteRound(folder.Path(), f, 2));
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          stopPoint = stop;
          DurableFile::SetWriteStepObserver(StopAtChosenStep);
          _exit(WriteRound(folder.Path(), f, 3) ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The backup steps happen only when there is a file to keep.
        const bool reached =
            earlierCopy || (stop.step != Step::BackupLinked && stop.step != Step::BackupKept);
        if (reached) {
          ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        } else {
          ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        const bool renamed = !reached || stop.step >= Step::Renamed;
        EXPECT_EQ(ReadRound(folder.Path(), f), renamed ? 3 : old);

        ASSERT_TRUE(WriteRound(folder.Path(), f, 4));
        EXPECT_EQ(ReadRound(folder.Path(), f), 4);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Entries().front().message;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
          EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
        }
      }
    }
  }
}

// The second layer: SIGKILLs at random moments of a writer that never stops. Whatever moment a
// kill lands on, every file holds the last acknowledged round or the one in flight.
TEST(StorageCrash, WriterKilledAtRandomMomentsLeavesEveryFileOldOrNew) {
  constexpr int kKills = 250;
  TempFolder folder;
  Log::SetStderrEnabled(false);
  LogCapture log;
  Random::InitState(20240229);
  std::array<int, kFiles> held = {-1, -1, -1};
  int nextRound = 0;
  int killsMidWrite = 0;  // kills that left some file holding an unacknowledged new round

  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    fcntl(fds[0], F_SETPIPE_SZ, 1 << 20);
    int start = nextRound;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteForever(folder.Path(), start, fds[1]);
    }
    close(fds[1]);
    // Kill after a random number of completed writes plus a random part of the next one, so
    // the kills spread over every step of a write however fast the machine is.
    std::array<int, kFiles> acked = {-1, -1, -1};
    Ack ack;
    ASSERT_EQ(read(fds[0], &ack, sizeof ack), ssize_t(sizeof ack));
    ASSERT_EQ(ack.file, -1);
    for (int writes = Random::Range(0, 2 * kFiles + 1); writes > 0; --writes) {
      ASSERT_EQ(read(fds[0], &ack, sizeof ack), ssize_t(sizeof ack));
      acked[ack.file] = ack.round;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 1500)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself (a write failed) before kill " << kill;

    while (read(fds[0], &ack, sizeof ack) == sizeof ack) acked[ack.file] = ack.round;
    close(fds[0]);

    bool midWrite = false;
    for (int f = 0; f < kFiles; ++f) {
      int previous = acked[f] >= 0 ? acked[f] : held[f];
      int inFlight = acked[f] >= 0 ? acked[f] + 1 : start;
      int round = ReadRound(folder.Path(), f);
      ASSERT_TRUE(round == previous || round == inFlight)
          << "kill " << kill << ", file " << f << " holds round " << round << "; expected "
          << previous << " or " << inFlight;
      midWrite |= round == inFlight;
      held[f] = round;
      nextRound = std::max(nextRound, round + 1);
    }
    killsMidWrite += midWrite;
  }
  Log::SetStderrEnabled(true);

  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Entries().front().message;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
  std::cout << "kills: " << kKills << ", rounds written: " << nextRound
            << ", kills with a write in flight: " << killsMidWrite
            << ", reads from the previous copy: " << log.Count(LogLevel::Warning) << "\n";
}

}  // namespace
