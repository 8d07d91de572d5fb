// The game binary killed (SIGKILL) at random moments, again and again on one save folder: every
// save file stays readable and the balance never goes backwards. (The replay's level line sets
// the completed-level count at each start, so that count is reported, not checked.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

const std::string kCurrencies = "\u0421urrenciesData.es3";

// Starts the game on `save` playing a replay that wins a level and collects its payout.
pid_t StartGame(const fs::path& save) {
  return SpawnSkate(
      {"--headless", "--quiet", "--frames", "2950", "--save-dir", save.string(), "--input",
       (fs::path(SKATE_SOURCE_DIR) / "tests/replays/two-levels.txt").string()},
      true);
}

// The values of a save file (the file, else its backup, as the reader falls back); an empty
// optional when neither exists. Fails the test when the one found is not a whole save file.
std::optional<nlohmann::json> ReadValues(const fs::path& file) {
  fs::path backup = file;
  backup += ".bak";
  const fs::path& found = fs::exists(file) ? file : backup;
  if (!fs::exists(found)) return std::nullopt;
  nlohmann::json document = nlohmann::json::parse(ReadWholeFile(found), nullptr, false);
  EXPECT_FALSE(document.is_discarded()) << found << " does not parse";
  EXPECT_TRUE(document.is_object() && document.value("format", "") == "skate-values") << found;
  if (!document.is_object() || !document.contains("values")) return nlohmann::json::object();
  return document["values"];
}

int IntValue(const std::optional<nlohmann::json>& values, const std::string& key) {
  if (!values || !values->contains(key)) return 0;
  return (*values)[key].value("value", 0);
}

}  // namespace

TEST(KillTest, KilledAtRandomMomentsTheSavesStayWholeAndNothingGoesBackwards) {
  // SKATE_KILL_RUNS sets the number of runs (a long soak: 200).
  const char* runsSetting = std::getenv("SKATE_KILL_RUNS");
  const int runs = runsSetting ? std::atoi(runsSetting) : 12;
  const fs::path dir = fs::path(SKATE_BINARY_DIR) / "kill_test";
  const fs::path save = dir / "save";
  fs::remove_all(dir);

  // One whole run gives the time a run takes; kills fall anywhere up to a little past it.
  Clock::time_point begin = Clock::now();
  pid_t first = StartGame(save);
  ASSERT_GT(first, 0);
  int status = 0;
  waitpid(first, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin);

  std::mt19937 random(20);
  std::uniform_int_distribution<long> delay(0, whole.count() * 12 / 10);
  int balance = IntValue(ReadValues(save / "saves" / kCurrencies), "CURRENCY_MAIN");
  int levels = IntValue(ReadValues(save / "saves" / "SaveFile.es3"), "completed_levels_count");
  ASSERT_GT(balance, 0);
  int killed = 0, finished = 0, grew = 0;
  const int startBalance = balance;
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    pid_t pid = StartGame(save);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
    bool wasKilled = kill(pid, SIGKILL) == 0;
    waitpid(pid, &status, 0);
    wasKilled = wasKilled && WIFSIGNALED(status);
    (wasKilled ? killed : finished)++;

    for (const auto& entry : fs::recursive_directory_iterator(save)) {
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
          << entry.path() << ": the game found a damaged file";
    }
    int nowBalance = IntValue(ReadValues(save / "saves" / kCurrencies), "CURRENCY_MAIN");
    int nowLevels = IntValue(ReadValues(save / "saves" / "SaveFile.es3"), "completed_levels_count");
    EXPECT_GE(nowBalance, balance);
    if (!wasKilled) {
      EXPECT_GT(nowBalance, balance) << "a whole run saves its payout";
    }
    grew += nowBalance > balance;
    balance = nowBalance;
    levels = nowLevels;
  }
  std::cout << "kill test: " << runs << " runs, " << killed << " killed, " << finished
            << " finished; balance " << startBalance << " -> " << balance << " (grew in " << grew
            << " runs), completed levels " << levels << "; no damaged or lost file\n";
  fs::remove_all(dir);
}
