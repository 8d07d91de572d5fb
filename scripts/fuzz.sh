#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/<name>.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs them for a bounded time, all at once:
#   scripts/fuzz.sh SECONDS [TARGET...]     (every target when none is named)
# Each target starts from its seed inputs in tests/fuzz/corpus/<name>/ (the inputs that once
# crashed it among them) and grows its own corpus in build-fuzz/corpus/<name>/. An input that
# crashes or fails a check is kept in build-fuzz/crashes/<name>/; copy it into the seed folder
# once fixed. The time limit of one input is long, so that only a hang counts as one, not a
# busy machine. Prints the runs and crashes of each target; fails when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in tests/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
for t in "${targets[@]}"; do
  [[ -f tests/fuzz/$t.cpp ]] || { echo "fuzz: no target $t (tests/fuzz/$t.cpp)" >&2; exit 2; }
done

scripts/deps.sh
. scripts/generator.sh
cmake -S . -B build-fuzz $(generator build-fuzz) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DSKATE_FUZZ=ON -DSKATE_TESTS=OFF -DSKATE_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --parallel "${SKATE_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/logs
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t" "tests/fuzz/corpus/$t"
  # Scratch files of the storage targets go to memory where possible: fsync there is cheap.
  TMPDIR=$([[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}") \
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -max_len=8192 \
    -timeout=120 -rss_limit_mb=2048 -artifact_prefix="build-fuzz/crashes/$t/" \
    "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" >"build-fuzz/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/logs/$t.log" | tail -1)
  crashes=$(find "build-fuzz/crashes/$t" -type f \( -name "crash-*" -o -name "leak-*" -o -name "timeout-*" -o -name "oom-*" \) | wc -l)
  printf 'fuzz %-12s %12s runs in %ss, %s crash(es)\n' "$t" "${runs:-?}" "$seconds" "$crashes"
  if ((status != 0)); then
    failed=1
    echo "fuzz: $t failed (exit $status); see build-fuzz/logs/$t.log:" >&2
    grep -m5 -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "build-fuzz/logs/$t.log" >&2 || true
  fi
done
exit $failed
