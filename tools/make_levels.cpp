// Writes the level templates and the levels settings from the course descriptions:
//   make_levels [assets folder]   (default: the source tree's assets/)
// Every file it writes is shipped as written; the validator reports shipped files that differ.
#include <cstdio>
#include <fstream>

#include "course_builder/course_builder.h"

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : SKATE_ASSETS_DIR;
  std::vector<std::string> errors;
  std::vector<course_builder::OutputFile> files = course_builder::BuildAll(root, errors);
  for (const std::string& error : errors) std::fprintf(stderr, "make_levels: %s\n", error.c_str());
  if (!errors.empty()) return 1;
  for (const course_builder::OutputFile& file : files) {
    std::ofstream out(root / file.path, std::ios::binary);
    out << file.text;
    if (!out) {
      std::fprintf(stderr, "make_levels: cannot write %s\n", (root / file.path).string().c_str());
      return 1;
    }
    std::printf("%s\n", file.path.c_str());
  }
  return 0;
}
