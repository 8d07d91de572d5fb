#!/usr/bin/env bash
# Builds the whole project (game, tools, tests, benchmarks) with clang 14 into build-clang/,
# to keep the code building with a second compiler; arguments after the script name are passed
# to ctest, which runs when the first argument is "--test".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
. scripts/generator.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B build-clang $(generator build-clang) \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-clang --parallel "${SKATE_JOBS:-$(nproc)}"
if [[ "${1:-}" == "--test" ]]; then
  shift
  cd build-clang
  ctest --output-on-failure -j "$(nproc)" "$@"
fi
