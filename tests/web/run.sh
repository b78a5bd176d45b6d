#!/usr/bin/env bash
# The browser tests: the page of build/web in headless Chromium (Debian's chromium, or CHROMIUM),
# and the headless game under node against the desktop build (build/release).
# Installs its one npm package (playwright-core, which drives the browser; it downloads no browser
# of its own) from the lock file when missing. Screenshots land in build/web/shots.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -f ../../build/web/page/game.wasm ]; then
    echo "tests/web: no browser build; run scripts/web.sh build first" >&2
    exit 1
fi
if [ ! -d node_modules/playwright-core ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-reporter=spec headless.test.mjs page.test.mjs
