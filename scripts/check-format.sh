#!/usr/bin/env bash
# check-format.sh: every C++ file of the repository is formatted by the root .clang-format.
# Lists the files that are not and exits with 1 (fix them with clang-format -i FILE...).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
    echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2
    exit 1
fi
clang-format --dump-config >/dev/null  # a broken .clang-format fails here, not silently below
mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.inl')
# One clang-format for many files: each misformatted spot comes out as "file:line:col: error".
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 64 -P 2 clang-format --dry-run --Werror 2>&1 |
    sed -nE 's/^([^:]+):[0-9]+:[0-9]+: (error|warning):.*/\1/p' | sort -u)
if ((${#unformatted[@]} > 0)); then
    printf 'format: not formatted: %s\n' "${unformatted[@]}" >&2
    echo "format: run clang-format -i on the files above" >&2
    exit 1
fi
echo "format: ${#files[@]} files follow .clang-format"
