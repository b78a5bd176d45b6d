#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game.
# Extra arguments go to the game, for example: scripts/play.sh --lang ja
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec build/release/app/sudsville "$@"
