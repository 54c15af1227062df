#!/usr/bin/env bash
# Keeps the C++ sources formatted with the repository's .clang-format.
#   scripts/format.sh          reformat every source in place
#   scripts/format.sh --check  list the files that differ and fail if any does
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--check" ]; then
    existing=()
    for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
    # One formatter process per hundred files, as many at once as there are cores: starting the
    # formatter once per file cost more than the formatting itself.
    status=0
    out=$(printf '%s\0' "${existing[@]}" |
        xargs -0 -P"$(nproc)" -n 100 clang-format --style=file --dry-run -Werror 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        mapfile -t bad < <(printf '%s\n' "$out" |
            sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
        if [ ${#bad[@]} -eq 0 ]; then
            printf '%s\n' "$out"
            exit 1
        fi
        printf 'not formatted (run scripts/format.sh):\n'; printf '  %s\n' "${bad[@]}"
        exit 1
    fi
    exit 0
fi
clang-format --style=file -i "${files[@]}"
