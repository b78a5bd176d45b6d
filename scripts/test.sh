#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# test.sh [release|debug]: release by default; debug runs under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
scripts/setup.sh
scripts/build.sh "$preset"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$(nproc)"
