// The README's set-up lines are what a newcomer types: each names a script of the checkout that
// builds into the folder the line says, and CI runs exactly those lines in the README's order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/process/skate_process.h"

namespace fs = std::filesystem;

namespace {

struct SetUpLine {
  std::string command;      // "./play"
  std::string description;  // the comment after it
};

// The lines of the README's first ```sh block.
std::vector<SetUpLine> ReadmeSetUpLines() {
  std::istringstream readme(ReadWholeFile(fs::path(SKATE_SOURCE_DIR) / "README.md"));
  std::vector<SetUpLine> lines;
  std::string line;
  while (std::getline(readme, line) && line != "```sh") {
  }
  while (std::getline(readme, line) && line != "```") {
    const size_t hash = line.find('#');
    std::string command = line.substr(0, hash);
    command.erase(command.find_last_not_of(' ') + 1);
    lines.push_back({command, hash == std::string::npos ? "" : line.substr(hash + 1)});
  }
  return lines;
}

// The commands a script runs: its lines without comments, blank lines, `set` and `cd`.
std::vector<std::string> CommandsOf(const fs::path& script) {
  std::istringstream text(ReadWholeFile(script));
  std::vector<std::string> commands;
  std::string line;
  while (std::getline(text, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("set ", 0) == 0 || line.rfind("cd ", 0) == 0)
      continue;
    commands.push_back(line);
  }
  return commands;
}

}  // namespace

TEST(SetUpCommands, EachReadmeLineIsAScriptThatBuildsWhereTheLineSays) {
  const std::vector<SetUpLine> lines = ReadmeSetUpLines();
  ASSERT_EQ(lines.size(), 2u) << "the README's first sh block: the play and the test command";
  EXPECT_EQ(lines[0].command, "./play");
  EXPECT_EQ(lines[1].command, "./test");
  const std::regex buildFolder(R"(\b(build[-a-z]*)/)");
  for (const SetUpLine& line : lines) {
    SCOPED_TRACE(line.command);
    const fs::path script = fs::path(SKATE_SOURCE_DIR) / line.command;
    ASSERT_EQ(access(script.c_str(), X_OK), 0) << script << " is not an executable script";
    const std::string text = ReadWholeFile(script);
    EXPECT_NE(text.find("scripts/deps.sh"), std::string::npos) << "it installs what is missing";
    std::smatch folder;
    ASSERT_TRUE(std::regex_search(line.description, folder, buildFolder)) << line.description;
    EXPECT_NE(text.find("cmake -S . -B " + folder[1].str() + " "), std::string::npos)
        << "the README says it builds into " << folder[1] << "/";
  }
  // The play command starts the binary the README's table names.
  EXPECT_NE(ReadWholeFile(fs::path(SKATE_SOURCE_DIR) / "play").find("exec build/skate \"$@\""),
            std::string::npos);
}

// CI runs the README's lines first, as a newcomer would; any checks of its own come after them.
TEST(SetUpCommands, CiRunsTheReadmeLinesFirstInTheirOrderThePlayRunBounded) {
  const std::vector<SetUpLine> lines = ReadmeSetUpLines();
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> expected = {lines[0].command + " --headless --frames 120",
                                             lines[1].command};
  std::vector<std::string> commands = CommandsOf(fs::path(SKATE_SOURCE_DIR) / ".ci" / "run");
  if (commands.size() > expected.size()) commands.resize(expected.size());
  EXPECT_EQ(commands, expected);
}
