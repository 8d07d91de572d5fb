#!/usr/bin/env bash
# Builds the game and its tests for an ARM target into build-TARGET/ and runs the tests under the
# user-mode emulator, without changing the host's installed packages:
#   scripts/cross.sh armhf|armhf-vfpv4|aarch64 [--no-tests] [--all-tests]
# --no-tests builds only the game binary; by default the tests that draw in a window (minutes
# each under emulation) are left out, --all-tests runs them too.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/cross.sh armhf|armhf-vfpv4|aarch64 [--no-tests] [--all-tests]}
shift
tests=on
all=off
for arg in "$@"; do
  case $arg in
    --no-tests) tests=off ;;
    --all-tests) all=on ;;
    *) echo "scripts/cross.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
case $target in
  armhf | armhf-vfpv4) deb_arch=armhf ;;
  aarch64) deb_arch=arm64 ;;
  *) echo "scripts/cross.sh: unknown target $target" >&2; exit 2 ;;
esac

# ccache's path rewriting (CCACHE_BASEDIR) makes CMake record the sysroot's system headers at a
# wrong path, and the target's C library headers then mix with the cross compiler's.
unset CCACHE_BASEDIR

scripts/cross-sysroot.sh "$deb_arch" "$PWD/build-sysroot-$deb_arch"
. scripts/generator.sh
build=build-$target
cmake -S . -B "$build" $(generator "$build") -DCMAKE_TOOLCHAIN_FILE="cmake/$target.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DSKATE_BENCHMARKS=OFF -DSKATE_TESTS=$([[ $tests == on ]] && echo ON || echo OFF) >/dev/null
if [[ $tests == off ]]; then
  cmake --build "$build" --target skate --parallel "${SKATE_JOBS:-$(nproc)}"
  exit 0
fi
cmake --build "$build" --parallel "${SKATE_JOBS:-$(nproc)}"
# The tests that draw the game in a window and compare its screenshots take minutes each under
# the emulator: only --all-tests runs them.
exclude=()
[[ $all == on ]] || exclude=(-E 'GameScreenshots')
cd "$build"
# llvmpipe under the emulator draws textured quads as the clear colour; softpipe draws them.
GALLIUM_DRIVER=softpipe SDL_AUDIODRIVER=dummy ctest --output-on-failure -j "$(nproc)" --timeout 900 "${exclude[@]}"
