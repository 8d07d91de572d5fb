#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The checks of the levels beyond what each file's loading finds, one line per problem:
// level templates that differ from their course description (assets/Courses), levels the
// levels settings do not list (no player reaches them), springboards without a landing to
// reach, attacks whose camera setup the level's rig lacks, enemies listed twice. Templates are
// read from the assets root that Resources uses.
std::vector<std::string> ValidateLevels(const std::filesystem::path& root);
