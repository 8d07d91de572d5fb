#!/usr/bin/env bash
# Makes a sysroot for cross builds without touching the host's installed packages:
#   scripts/cross-sysroot.sh armhf|arm64 DIR
# Installs the host's cross compiler and user-mode emulator (crossbuild-essential-ARCH,
# qemu-user-static), then downloads the ARCH development packages the build needs, with their
# dependencies, and unpacks them into DIR. Installing them as ARCH packages with apt would upgrade
# the host's own copies of the shared multiarch libraries instead.
set -euo pipefail
arch=$1
root=$2
[[ -f "$root/.complete" ]] && exit 0

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
  $SUDO dpkg --add-architecture "$arch"
  $SUDO apt-get update -qq
fi
host_tools=("crossbuild-essential-$arch" qemu-user-static)
missing=()
for p in "${host_tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The libraries of scripts/deps.sh, for the target.
wanted=(libbullet-dev libsdl2-dev libstb-dev libfreetype-dev libcurl4-openssl-dev libgl-dev
        libgles-dev libegl-dev libgtest-dev libgmock-dev)
roots=(nlohmann-json3-dev)
for p in "${wanted[@]}"; do roots+=("$p:$arch"); done

# Every package they need, recursively: the target's own, and the architecture-independent ones.
mapfile -t listed < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "${roots[@]}" 2>/dev/null | grep -v '^[ <]' | sort -u)
packages=()
for p in "${listed[@]}"; do
  if [[ $p == *:"$arch" ]]; then
    packages+=("$p")
  elif [[ $p != *:* ]] && apt-cache show "$p" 2>/dev/null | grep -m1 -qx 'Architecture: all'; then
    packages+=("$p")
  fi
done

debs="$root.debs"
rm -rf "$root" && mkdir -p "$root" "$debs"
(cd "$debs" && apt-get download -qq "${packages[@]}")
for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$root"; done

# Absolute links (libm.so -> /lib/...) would point into the host: make them relative.
while IFS= read -r link; do
  target=$(readlink "$link")
  [[ $target == /* ]] || continue
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
done < <(find "$root" -type l)
echo "${#packages[@]} packages" > "$root/.complete"
