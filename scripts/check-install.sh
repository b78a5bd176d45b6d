#!/usr/bin/env bash
# check-install.sh [BUILD_DIR]: installs the built game into an empty prefix and checks that it
# starts from that prefix alone: from another folder, after the prefix has moved, and that
# without its installed resources it stops with a message rather than reading the source tree.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build/release}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/elsewhere"

play() {
    local prefix=$1 data=$2
    (cd "$work/elsewhere" && env -u LD_LIBRARY_PATH "$prefix/bin/sudsville" --headless --seconds 10 --seed 1 \
        --report --data-dir "$data" 2>"$work/stderr")
}

fail() {
    echo "install: $1" >&2
    [[ -f $work/stderr ]] && sed 's/^/install:   /' "$work/stderr" >&2
    exit 1
}

report=$(play "$work/prefix" "$work/data1") || fail "the installed game does not start"
[[ $report == *'"sim_seconds"'* ]] || fail "the installed game printed no report"
grep -qF "resources from $work/prefix/share/sudsville" "$work/data1/sudsville.log" ||
    fail "the installed game did not read its resources from the prefix"

mv "$work/prefix" "$work/moved"
play "$work/moved" "$work/data2" >/dev/null || fail "the game does not start once its prefix has moved"
grep -qF "resources from $work/moved/share/sudsville" "$work/data2/sudsville.log" ||
    fail "the moved game did not read its resources from its new prefix"

mv "$work/moved/share" "$work/share-away"
if play "$work/moved" "$work/data3" >/dev/null; then
    fail "without its installed resources the game still started (from the source tree?)"
fi
grep -q "resources are missing" "$work/stderr" || fail "the game stopped without saying its resources are missing"
echo "install: the installed game starts from its prefix alone"
