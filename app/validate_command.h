#pragma once

#include "run_options.h"

// --validate: checks every data file under the assets folder and prints one line per problem
// on standard output; the exit code is 0 when there is none, 1 otherwise, 2 when the assets
// folder does not exist.
int ValidateAssets(const RunOptions& options);
