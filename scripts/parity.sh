#!/usr/bin/env bash
# Plays every shipped replay with the host's game binary and with the cross-built ones, under
# their emulator, and compares what each printed (analytics events, and the state hash every 60
# frames and after the last) and the files each saved. Prints one row per replay and target:
# "identical", or the first frame whose state hash differs, or what else differs.
#   scripts/parity.sh [TARGET ...]      (default: every build-TARGET/skate that exists)
# The host binary is build/skate (./play builds it). Exits 1 when anything differs.
set -euo pipefail
cd "$(dirname "$0")/.."
host=build/skate
[[ -x $host ]] || { echo "scripts/parity.sh: $host is missing (run ./play --headless --frames 1)" >&2; exit 2; }
targets=("$@")
if ((${#targets[@]} == 0)); then
  for t in armhf armhf-vfpv4 aarch64; do [[ -x build-$t/skate ]] && targets+=("$t"); done
fi
((${#targets[@]})) || { echo "scripts/parity.sh: no cross build (scripts/cross.sh TARGET)" >&2; exit 2; }

emulator() {
  case $1 in
    armhf | armhf-vfpv4) echo "qemu-arm-static -L $PWD/build-sysroot-armhf" ;;
    aarch64) echo "qemu-aarch64-static -L $PWD/build-sysroot-arm64" ;;
  esac
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Long enough for each replay's last touch and the level's end after it.
frames_for() {
  local last
  last=$(grep -v '^#' "$1" | awk 'NF { t = $1 } END { print t + 0 }')
  awk -v t="$last" 'BEGIN { printf "%d", (t + 20) * 60 }'
}
play() {  # play NAME COMMAND REPLAY FRAMES
  local dir=$out/$1
  mkdir -p "$dir"
  $2 --headless --quiet --print-events --state-hash-every 60 --seed 1 \
    --now 2027-01-05T10:00:00 --frames "$4" --input "$3" --save-dir "$dir/save" >"$dir/printed" 2>"$dir/err"
}

status=0
printf '%-34s %-12s %s\n' replay target result
for replay in tests/replays/*.txt; do
  name=$(basename "$replay" .txt)
  frames=$(frames_for "$replay")
  play "$name-host" "$host" "$replay" "$frames"
  for t in "${targets[@]}"; do
    play "$name-$t" "$(emulator "$t") build-$t/skate" "$replay" "$frames"
    a=$out/$name-host b=$out/$name-$t
    if cmp -s "$a/printed" "$b/printed" && diff -r -q "$a/save" "$b/save" >/dev/null; then
      result=identical
    else
      status=1
      first=$(diff <(grep '"state_hash"' "$a/printed") <(grep '"state_hash"' "$b/printed") |
        grep -m1 '^<' | sed 's/.*"frame":\([0-9]*\).*/\1/' || true)
      if [[ -n $first ]]; then
        result="differs from frame $first (state hash)"
      elif ! cmp -s "$a/printed" "$b/printed"; then
        result="events differ"
      else
        result="saved files differ"
      fi
    fi
    printf '%-34s %-12s %s\n' "$name" "$t" "$result"
  done
done
exit $status
