#!/usr/bin/env bash
# Installs the Debian packages Sudsville needs to build, test and run.
# Runs apt-get directly as root, through sudo otherwise; installs nothing that is already there.
# setup.sh PACKAGE... installs those packages instead (the browser build's tools, clang and its
# libFuzzer for scripts/fuzz.sh).
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  libfreetype-dev libharfbuzz-dev fonts-noto-core fonts-noto-cjk
  libgmp-dev rapidjson-dev libpugixml-dev libsqlite3-dev libstb-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libplplot-dev plplot-driver-cairo
  libgl1-mesa-dri libegl1 libgles2 xvfb xauth
  clang-format
)
if [ $# -gt 0 ]; then
  packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package Sudsville needs is installed."
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  apt=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt=(sudo apt-get)
else
  echo "setup: missing packages: ${missing[*]}" >&2
  echo "setup: not root and no sudo here; install them as root with apt-get." >&2
  exit 1
fi

echo "setup: installing ${#missing[@]} Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" update -q
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
echo "setup: done."
