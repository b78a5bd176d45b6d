#!/usr/bin/env bash
# The game in the browser.
#   scripts/web.sh                 installs what is missing, builds the page and serves it on
#                                  http://127.0.0.1:8080/ for a browser on this machine
#   scripts/web.sh serve ADDRESS   the same on ADDRESS (this machine's address on the local
#                                  network, or 0.0.0.0 for all), so a phone on that network can play
#   scripts/web.sh build           only builds, into build/web: the page in build/web/page and the
#                                  headless program for node, build/web/app/sudsville.js
#   scripts/web.sh test            builds and runs the browser test (headless Chromium)
# PORT=N picks another port. The libraries are built once, from Debian's source packages, into
# build/web-deps (scripts/web-deps.sh); later builds take only the game's own changes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh

command=${1:-serve}
address=${2:-127.0.0.1}
port=${PORT:-8080}

web_packages=(emscripten nodejs cmake make pkg-config dpkg-dev m4 tcl xz-utils ca-certificates
              fonts-noto-core fonts-noto-cjk)
test_packages=(chromium)

build() {
    scripts/setup.sh "${web_packages[@]}"
    scripts/web-deps.sh
    web_prepare_cache
    cmake --preset web >/dev/null
    cmake --build --preset web -j "${WEB_JOBS:-$(nproc)}"
}

case "$command" in
    build)
        build
        ;;
    serve)
        build
        echo "web: the game is at the address below; on a phone, open it in the browser (Ctrl-C stops)"
        exec node scripts/web-serve.mjs --root build/web/page --host "$address" --port "$port"
        ;;
    test)
        build
        scripts/setup.sh "${test_packages[@]}"
        exec tests/web/run.sh
        ;;
    *)
        echo "usage: scripts/web.sh [serve [ADDRESS] | build | test]" >&2
        exit 2
        ;;
esac
