#!/usr/bin/env bash
# build.sh [release|debug]: configures and builds one configuration (debug = ASan + UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
