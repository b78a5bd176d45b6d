#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan + UBSan (the fuzz preset) and runs each for a
# bounded time from its seed corpus, fuzz/corpus/<target>. A fault stops the run with its input
# in build/fuzz/findings/; new inputs found on the way are not kept, so the corpus stays small.
# fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/setup.sh clang libclang-rt-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

findings=build/fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/fuzz/ubsan.supp
for target in save_import stored_json string_table; do
  work=$(mktemp -d)
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$findings/$target-")
  [ "$target" = string_table ] || options+=(-dict=fuzz/json.dict)
  # A game start leaves the process-wide caches fuller than before (reachable, not leaked), which
  # would make every input a leak search; the sanitizer suite checks the game for leaks instead.
  [ "$target" != stored_json ] || options+=(-detect_leaks=0)
  echo "fuzz: $target for ${seconds}s"
  if ! "build/fuzz/fuzz/${target}_fuzz" "${options[@]}" "$work" "fuzz/corpus/$target" 2> "$work.log"; then
    tail -n 60 "$work.log" >&2
    echo "fuzz: $target found a fault; its input is in $findings" >&2
    exit 1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^Done' "$work.log" || true
  rm -rf "$work" "$work.log"
done
