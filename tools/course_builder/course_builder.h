#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Builds level templates from course descriptions: a course lists the pieces of the track in
// riding order (ground, gap, rail, turn, springboard, finish), each with what stands on it
// (barriers, crates, glass, coins, ramps, hints), and the level's look. The builder lays the
// pieces end to end along z and writes the template the game loads. See docs/courses.md.
namespace course_builder {

struct BuiltLevel {
  std::string name;  // the template's name, "Level3"
  bool tutorial = false;
  nlohmann::ordered_json templateJson;
};

// Builds one level; every problem of the description is one line in `errors` (prefixed with
// `source`), and nothing is built when there is one.
BuiltLevel Build(const nlohmann::json& course, const std::string& source,
                 std::vector<std::string>& errors);

// The course files of `assetsRoot`/Courses (*.course), ordered by the number in their name.
std::vector<std::filesystem::path> CourseFiles(const std::filesystem::path& assetsRoot);

// Every level of `assetsRoot`'s courses and the levels settings listing them, as the files'
// text: path relative to the assets root, then its content.
struct OutputFile {
  std::string path;
  std::string text;
};
std::vector<OutputFile> BuildAll(const std::filesystem::path& assetsRoot,
                                 std::vector<std::string>& errors);

// The course problems and the shipped files that differ from what the courses build.
std::vector<std::string> CheckShipped(const std::filesystem::path& assetsRoot);

}  // namespace course_builder
