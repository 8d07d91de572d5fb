#!/usr/bin/env bash
# The phone targets' whole check (about half an hour; .ci/run runs its armhf-vfpv4 parity):
# builds the game and its tests for 32-bit ARM and runs the tests under the emulator, builds the
# game for 32-bit ARM with fused multiply-add (VFPv4) and for 64-bit ARM, then compares every
# shipped replay on each target with the host's build/skate (scripts/parity.sh). Needs
# build/skate: ./play builds it. 64-bit ARM differs for now (see the README's phone targets).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/cross.sh armhf
scripts/cross.sh armhf-vfpv4 --no-tests
scripts/cross.sh aarch64 --no-tests
scripts/parity.sh armhf armhf-vfpv4 aarch64
